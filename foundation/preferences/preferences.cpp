/*
 * Loads the settings from two files into the static members of Preferences and saves the profile's
 * part of them. Init records both paths and then calls Load, which walks the key lists with a
 * Reader for each file. Save walks the profile's list with a Writer, merges the collected lines
 * into those already in the file and writes the section back in one call. The common configuration
 * is only read.
 */
#include <tessarine/foundation/ini.h>
#include <tessarine/foundation/log_file.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/platform/system/profile.h>

#include "foundation/ini/ini_text.h"
#include "foundation/preferences/preference_keys.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace ini = tessarine::ini;
using tessarine::preferences::ColorKeys;
using tessarine::preferences::kSection;

namespace {

// Each operation passes the default on to the accessor and overwrites the member with the answer,
// so a second Load drops changes that were not saved.
class Reader {
public:
    explicit Reader(const CString& file) : m_ini(file) {}

    void Text(const wchar_t* key, CString& member, const wchar_t* defaultValue) {
        member = m_ini.GetString(kSection, key, defaultValue);
    }

    void Path(const wchar_t* key, CString& member, const wchar_t* defaultValue) {
        const CString stored = m_ini.GetString(kSection, key, defaultValue);
        // The returned pointer may lead into `stored` or into a shared buffer, so the text has to
        // be copied into the member here.
        member = CheckRelativePath(stored);
    }

    void Bool(const wchar_t* key, bool& member, bool defaultValue) {
        member = m_ini.GetBool(kSection, key, defaultValue) != FALSE;
    }

    void Int(const wchar_t* key, int& member, int defaultValue) {
        member = m_ini.GetInt(kSection, key, defaultValue);
    }

    void Number(const wchar_t* key, DWORD& member, DWORD defaultValue) {
        // Writer stores a DWORD as a signed number: 3000000000 is written as -1294967296, and this
        // cast turns it back into 3000000000.
        member = static_cast<DWORD>(m_ini.GetInt(kSection, key, static_cast<int>(defaultValue)));
    }

    void Real(const wchar_t* key, float& member, float defaultValue) {
        member = static_cast<float>(m_ini.GetDouble(kSection, key, defaultValue));
    }

    template <typename Enumeration>
    void Enum(const wchar_t* key, Enumeration& member, Enumeration defaultValue) {
        // The default becomes an int without a cast, which works for plain enumerations but would
        // not compile for an enum class.
        member = static_cast<Enumeration>(m_ini.GetInt(kSection, key, defaultValue));
    }

    void Color(ColorKeys keys, COLORREF& member, int red, int green, int blue) {
        // RGB keeps the low byte of each part, so values belong in 0 to 255.
        member =
            RGB(m_ini.GetInt(kSection, keys.red, red), m_ini.GetInt(kSection, keys.green, green),
                m_ini.GetInt(kSection, keys.blue, blue));
    }

private:
    CIni m_ini;
};

/// Collects the profile's lines, formatted as the accessor writes them.
class Writer {
public:
    // The default is ignored in this class, so a value equal to it is written as well. A later
    // change of a default in the key list therefore does not reach profiles that were already
    // saved.
    void Text(const wchar_t* key, const CString& member, const wchar_t* /*defaultValue*/) {
        Add(key, member);
    }

    void Path(const wchar_t* key, const CString& member, const wchar_t* /*defaultValue*/) {
        // The reverse of Reader's Path: a file below the executable's folder is stored relative to
        // it.
        Add(key, CheckSaveRelativePath(member));
    }

    void Bool(const wchar_t* key, bool member, bool /*defaultValue*/) {
        Add(key, member ? L"1" : L"0");
    }

    void Int(const wchar_t* key, int member, int /*defaultValue*/) {
        Add(key, ini::SignedText(member, 10));
    }

    void Number(const wchar_t* key, DWORD member, DWORD /*defaultValue*/) {
        Int(key, static_cast<int>(member), 0);
    }

    void Real(const wchar_t* key, float member, float /*defaultValue*/) {
        Add(key, ini::RealText(member, 0));
    }

    template <typename Enumeration>
    void Enum(const wchar_t* key, Enumeration member, Enumeration /*defaultValue*/) {
        Int(key, static_cast<int>(member), 0);
    }

    void Color(ColorKeys keys, COLORREF member, int /*red*/, int /*green*/, int /*blue*/) {
        Int(keys.red, GetRValue(member), 0);
        Int(keys.green, GetGValue(member), 0);
        Int(keys.blue, GetBValue(member), 0);
    }

    /// The lines of `existing` with the settings' values put in, followed by the settings that
    /// it lacked; the keys that are not settings keep their place.
    std::vector<CString> MergedInto(const CStringArray& existing) const {
        std::vector<bool> written(m_lines.size(), false);
        std::vector<CString> merged;
        for (const CString& line : existing) {
            // An index equal to the number of settings means that the key is not one of them. For
            // the lines "Prefix=Old", "Mine=1" and "prefix=X" with the value "Page", the result
            // starts with "Prefix=Page" and "Mine=1". The third line is a duplicate and is
            // dropped.
            const std::size_t index = IndexOf(KeyOf(line));
            if (index == m_lines.size()) {
                merged.push_back(line);
            } else if (!written[index]) {
                merged.push_back(LineAt(index));
                written[index] = true;
            }
        }
        // Settings without a line in the file, which is all of them for a new profile, follow in
        // the order of the walk.
        for (std::size_t index = 0; index < m_lines.size(); ++index) {
            if (!written[index]) {
                merged.push_back(LineAt(index));
            }
        }
        return merged;
    }

private:
    void Add(const wchar_t* key, CString value) { m_lines.emplace_back(key, std::move(value)); }

    static CString KeyOf(const CString& line) {
        const int equals = line.Find(L'=');
        // The text made by Left lives only until the end of this statement, so it must be trimmed
        // within it. A line without "=" is taken as a key as a whole.
        return ini::Trimmed(equals < 0 ? line.View() : line.Left(equals).View());
    }

    std::size_t IndexOf(const CString& key) const {
        const auto found = std::find_if(m_lines.begin(), m_lines.end(), [&key](const auto& line) {
            // Letter case is ignored, as Windows does for the keys of a profile.
            return key.CompareNoCase(line.first) == 0;
        });
        return static_cast<std::size_t>(found - m_lines.begin());
    }

    CString LineAt(std::size_t index) const {
        return m_lines[index].first + L'=' + m_lines[index].second;
    }

    std::vector<std::pair<CString, CString>> m_lines;
};

}  // namespace

void Preferences::Init(const wchar_t* commonConfig, const wchar_t* profile) {
    // Both paths must be set before Load, which reads them from the members.
    m_strCommonConfigFullPath = commonConfig;
    m_strProfilePath = profile;
    Load();
    LogFile.Write("Preferences::Init()");
}

void Preferences::Load() {
    Reader common(m_strCommonConfigFullPath);
    tessarine::preferences::WalkCommonConfig(common);
    // The fonts are in neither key list, so each Load resets them.
    InitTextInfo(&m_DefaultFont);
    InitTextInfo(&m_OriginalFont);
    Reader profile(m_strProfilePath);
    tessarine::preferences::WalkProfile(profile);
    // The stored answer is never taken: the host turns the tour on when it wants it.
    m_bAlwaysShowStartTour = false;
}

void Preferences::Save() {
    // Without a profile path there is no file to merge with or write to.
    if (m_strProfilePath.IsEmpty()) {
        return;
    }
    Writer writer;
    tessarine::preferences::WalkProfile(writer);
    CStringArray existing;
    // Writing a section replaces all its lines, so the present ones are fetched first. Otherwise
    // keys that are not settings would be lost.
    CIni(m_strProfilePath).GetKeyLines(kSection, &existing);
    // One replacement of the file for all the keys: a failure leaves the old profile whole.
    WritePrivateProfileSectionW(kSection, ini::JoinList(writer.MergedInto(existing)),
                                m_strProfilePath);
}
