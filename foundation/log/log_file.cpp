#include <tessarine/foundation/log_file.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/environment.h>
#include <tessarine/platform/system/native_path.h>

#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

namespace {

constexpr char kDefaultName[] = "Log_Default_";

// Room that a name must leave in the file name buffer.
constexpr std::size_t kNameSpare = 16;

std::FILE* OpenEmptied(const char* name) {
    const std::filesystem::path file = tessarine::ToNativePath(tessarine::FromAnsi(name));
    if (file.empty()) {
        return nullptr;
    }
    std::FILE* emptied = std::fopen(file.c_str(), "w");
    if (!emptied) {
        return nullptr;
    }
    std::fclose(emptied);
    return std::fopen(file.c_str(), "a");
}

}  // namespace

CLogFile::CLogFile() : m_iHour(tessarine::LocalTime().tm_hour) {
    std::memcpy(m_szFileName, kDefaultName, sizeof kDefaultName);
}

CLogFile::CLogFile(const CLogFile& other) : CLogFile() {
    *this = other;
}

CLogFile& CLogFile::operator=(const CLogFile& other) {
    if (this != &other) {
        std::memcpy(m_szFileName, other.m_szFileName, sizeof m_szFileName);
    }
    return *this;
}

CLogFile::~CLogFile() {
    const std::scoped_lock lock(m_lock);
    if (m_pFile) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
        m_state = kClosedForGood;
    }
}

bool CLogFile::Init(const char* name, const char* folder) {
    if (!name || !*name) {
        return false;
    }
    const std::size_t folderLength = folder ? std::strlen(folder) : 0;
    if (folderLength + std::strlen(name) + kNameSpare > kMaxNameBytes - 1) {
        return false;
    }
    std::string path;
    if (folderLength > 0) {
        path = folder;
        if (path.back() == '\\' || path.back() == '/') {
            path.pop_back();
        }
        path += '\\';
    }
    path += name;
    if (path.front() == '\\' || path.front() == '/') {
        path.erase(0, 1);
    }
    std::memcpy(m_szFileName, path.c_str(), path.size() + 1);
    return true;
}

bool CLogFile::Write(const char* text) {
    const std::tm now = tessarine::LocalTime();
    const std::scoped_lock lock(m_lock);
    if (m_pFile && now.tm_hour != m_iHour) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
        m_state = kClosedForNewHour;
    }
    if (!m_pFile) {
        m_pFile = OpenEmptied(m_szFileName);
        if (!m_pFile) {
            return false;
        }
        m_state = kOpen;
        m_iHour = now.tm_hour;
    }
    std::fprintf(m_pFile, "%04d %02d/%02d %02d:%02d:%02d %s\n", now.tm_year + 1900, now.tm_mon + 1,
                 now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec, text ? text : "");
    std::fflush(m_pFile);
    return true;
}
