/*
 * Opens libcurl at run time and fills a table with the addresses of its functions, once for the
 * process. Callers reach the library through that table, so the first of them pays for the loading
 * and may get an exception.
 */
#include "platform/http/curl_library.h"

#include <stdexcept>
#include <string>

#include "platform/host/shared_library.h"

namespace torvane {
namespace {

// The name under which every Linux distribution installs it.
constexpr const char* kLibrary = "libcurl.so.4";

CurlLibrary Load() {
    SharedLibrary library(kLibrary);
    if (!library.IsLoaded())
        throw std::runtime_error(std::string("cannot load ") + kLibrary + ": " + library.Problem());
    // `Function` is deduced from the table's field, so the address is cast to the type that curl.h
    // declares.
    const auto find = [&library]<typename Function>(Function& function, const char* name) {
        if (!library.Find(function, name)) throw std::runtime_error(std::string(kLibrary) + " has no " + name);
    };
    CurlLibrary curl{};
    find(curl.global_init, "curl_global_init");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_nextheader, "curl_easy_nextheader");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_poll, "curl_multi_poll");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    // Runs before Curl() hands the table to anybody who could make a handle.
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    // If Load() throws, the static stays unset and the next call tries again.
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace torvane
