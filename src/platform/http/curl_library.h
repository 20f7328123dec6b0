// The few functions of libcurl that the game calls, loaded with the first of them. Linked in the usual way, the library
// and the dozen that it brings (TLS, Kerberos, LDAP, SSH) would be loaded before the game's first frame, which needs
// none of them. Only http/ uses it.
#pragma once

#include <curl/curl.h>

namespace torvane {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

// Throws std::runtime_error when the library or one of its functions is missing; the program cannot have been
// installed with its dependencies then.
const CurlLibrary& Curl();

}  // namespace torvane
