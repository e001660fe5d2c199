#include <tessarine/foundation/mini_dumper.h>
#include <tessarine/platform/desktop/crash_handler.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/files.h>

#include <algorithm>
#include <cwchar>

std::array<wchar_t, kMiniDumperNameLength> CMiniDumper::m_szAppName = {};

namespace {

constexpr wchar_t kSupportAddress[] = L"support@corvana.example";

CString ReportPath(CString name) {
    name.Replace(L'.', L'-');
    name.Replace(L' ', L'_');
    const CString executable = tessarine::ExecutablePath();
    return executable.Left(executable.ReverseFind(L'\\') + 1) + name + L".dmp";
}

}  // namespace

void CMiniDumper::Enable(const wchar_t* appName, bool /*showErrors*/) {
    const std::size_t length = appName ? std::min(std::wcslen(appName), m_szAppName.size() - 1) : 0;
    std::copy_n(appName ? appName : L"", length, m_szAppName.begin());
    m_szAppName[length] = L'\0';
    const CString name = m_szAppName.data();

    tessarine::CrashReportSettings settings;
    settings.caption = name;
    settings.question =
        L"Corvana crashed :-(\r\n\r\nA diagnostic file can be created which will help the author "
        L"to resolve this problem. This file will be saved on your Disk (and not sent).\r\n\r\n"
        L"Do you want to create this file now?";
    settings.reportPath = ReportPath(name);
    settings.savedFormat = CString(
                               L"Saved dump file to \"%s\".\r\n\r\nPlease send this file "
                               L"together with a detailed bug report to ") +
                           kSupportAddress + L"\r\n\r\nThank you for helping to improve Corvana.";
    settings.createFailedFormat = L"Failed to create dump file \"%s\".\r\n\r\nError: %u";
    settings.saveFailedFormat = L"Failed to save dump file to \"%s\".\r\n\r\nError: %u";
    tessarine::InstallCrashHandler(settings);
}
