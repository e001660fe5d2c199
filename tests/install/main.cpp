// Built against the installed library, outside the tree.
#include <tessarine/tessarine.h>

#include <cstdio>

int main() {
    CString text;
    text.Format(L"%s %d", L"Tessarine", 1);
    if (text != CString(L"Tessarine 1")) {
        std::fputs("formatting failed\n", stderr);
        return 1;
    }
    return 0;
}
