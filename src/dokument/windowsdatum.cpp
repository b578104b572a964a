/*
 * Writes a local time in the Windows user's own date and time formats. Both parts become UTF-8 and
 * go to datum_und_uhrzeit, which drops the time at midnight.
 */
#include "dokument/windowsdatum.h"

#include "export/datumtext.h"

#include <windows.h>

namespace horalo {

namespace {

std::string utf8(const wchar_t* text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // With length -1 the count includes the terminating NUL, so 1 means an empty text and 0 a
    // failed conversion.
    if (n <= 1)
        return {};
    std::string aus(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, aus.data(), n, nullptr, nullptr);
    aus.pop_back();  // the terminating NUL
    return aus;
}

}  // namespace

std::string windows_datum_text(const std::tm& lokal)
{
    SYSTEMTIME st{};
    // tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
    st.wYear = static_cast<WORD>(lokal.tm_year + 1900);
    st.wMonth = static_cast<WORD>(lokal.tm_mon + 1);
    st.wDay = static_cast<WORD>(lokal.tm_mday);
    st.wDayOfWeek = static_cast<WORD>(lokal.tm_wday);
    st.wHour = static_cast<WORD>(lokal.tm_hour);
    st.wMinute = static_cast<WORD>(lokal.tm_min);
    st.wSecond = static_cast<WORD>(lokal.tm_sec);
    // A failed call leaves its buffer empty: the text then lacks that part.
    wchar_t datum[128] = {};
    wchar_t uhrzeit[128] = {};
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, datum, 128);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, uhrzeit, 128);
    return datum_und_uhrzeit(utf8(datum), utf8(uhrzeit), lokal);
}

}  // namespace horalo
