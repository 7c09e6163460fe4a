#pragma once
#include <curl/curl.h>

// libcurl, loaded when the game first goes online instead of before main: with its TLS,
// Kerberos, LDAP and SSH libraries it was 30 of the 130 libraries loaded at start, about
// 6 ms of every start-up, for a catalogue fetched minutes later or never.
struct CurlLibrary {
    decltype(curl_global_init)* globalInit = nullptr;
    decltype(curl_multi_init)* multiInit = nullptr;
    decltype(curl_multi_cleanup)* multiCleanup = nullptr;
    decltype(curl_multi_add_handle)* multiAddHandle = nullptr;
    decltype(curl_multi_remove_handle)* multiRemoveHandle = nullptr;
    decltype(curl_multi_perform)* multiPerform = nullptr;
    decltype(curl_multi_info_read)* multiInfoRead = nullptr;
    decltype(curl_easy_init)* easyInit = nullptr;
    decltype(curl_easy_cleanup)* easyCleanup = nullptr;
    decltype(curl_easy_setopt)* easySetopt = nullptr;
    decltype(curl_easy_getinfo)* easyGetinfo = nullptr;
    decltype(curl_easy_strerror)* easyStrerror = nullptr;

    // Loaded and initialised by the first caller on any thread (others wait for it); nullptr,
    // with one log line, when it cannot be: the web client then fails its requests.
    static const CurlLibrary* Get();
};
