// The libcurl functions the HTTP client calls, each forwarded to libcurl opened on the first call (see
// engine/core/shared_library.h): a run that goes online nowhere never maps libcurl, nor its TLS, Kerberos,
// LDAP and SSH libraries. The declarations are libcurl's own headers; the names are in parentheses where
// curl.h also defines them as macros (its type checks of each option's value).
#include <curl/curl.h>

#include <cstdarg>

#include "engine/core/shared_library.h"

namespace {

const engine::SharedLibrary& Curl() {
    static const engine::SharedLibrary library("libcurl.so.4");
    return library;
}

// An option's number tells the type of the one value after it, the way libcurl itself reads it.
CURLcode SetOption(CURL* curl, CURLoption option, va_list arguments) {
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        return ENGINE_CALL_LIBRARY(Curl(), curl_easy_setopt, curl, option, va_arg(arguments, long));
    }
    if (option < CURLOPTTYPE_FUNCTIONPOINT || option >= CURLOPTTYPE_BLOB) {
        return ENGINE_CALL_LIBRARY(Curl(), curl_easy_setopt, curl, option, va_arg(arguments, void*));
    }
    if (option < CURLOPTTYPE_OFF_T) {
        using AnyFunction = void (*)();
        return ENGINE_CALL_LIBRARY(Curl(), curl_easy_setopt, curl, option, va_arg(arguments, AnyFunction));
    }
    return ENGINE_CALL_LIBRARY(Curl(), curl_easy_setopt, curl, option, va_arg(arguments, curl_off_t));
}

// Every piece of information is written through the one pointer after it, whose type the number tells.
CURLcode GetInformation(CURL* curl, CURLINFO info, va_list arguments) {
    switch (info & CURLINFO_TYPEMASK) {
        case CURLINFO_STRING:
            return ENGINE_CALL_LIBRARY(Curl(), curl_easy_getinfo, curl, info, va_arg(arguments, char**));
        case CURLINFO_LONG:
            return ENGINE_CALL_LIBRARY(Curl(), curl_easy_getinfo, curl, info, va_arg(arguments, long*));
        case CURLINFO_DOUBLE:
            return ENGINE_CALL_LIBRARY(Curl(), curl_easy_getinfo, curl, info, va_arg(arguments, double*));
        case CURLINFO_SOCKET:
            return ENGINE_CALL_LIBRARY(Curl(), curl_easy_getinfo, curl, info,
                                       va_arg(arguments, curl_socket_t*));
        case CURLINFO_OFF_T:
            return ENGINE_CALL_LIBRARY(Curl(), curl_easy_getinfo, curl, info, va_arg(arguments, curl_off_t*));
        default:
            return ENGINE_CALL_LIBRARY(Curl(), curl_easy_getinfo, curl, info,
                                       va_arg(arguments, curl_slist**));
    }
}

}  // namespace

// libcurl's own signatures end their named parameters with an enum, which clang flags for va_start; the
// enum travels in the same register as the int it would be promoted to, and libcurl reads it the same way.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

extern "C" {

CURLcode curl_global_init(long flags) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_global_init, flags);
}

CURL* curl_easy_init() {
    return ENGINE_CALL_LIBRARY(Curl(), curl_easy_init);
}

CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
    va_list arguments;
    va_start(arguments, option);
    const CURLcode result = SetOption(curl, option, arguments);
    va_end(arguments);
    return result;
}

CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = GetInformation(curl, info, arguments);
    va_end(arguments);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_easy_strerror, code);
}

void curl_easy_cleanup(CURL* curl) {
    ENGINE_CALL_LIBRARY(Curl(), curl_easy_cleanup, curl);
}

void curl_free(void* pointer) {
    ENGINE_CALL_LIBRARY(Curl(), curl_free, pointer);
}

CURLM* curl_multi_init() {
    return ENGINE_CALL_LIBRARY(Curl(), curl_multi_init);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_multi_add_handle, multi, curl);
}

CURLMcode curl_multi_perform(CURLM* multi, int* runningHandles) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_multi_perform, multi, runningHandles);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* messagesInQueue) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_multi_info_read, multi, messagesInQueue);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_multi_remove_handle, multi, curl);
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_multi_cleanup, multi);
}

CURLU* curl_url() {
    return ENGINE_CALL_LIBRARY(Curl(), curl_url);
}

CURLUcode curl_url_set(CURLU* address, CURLUPart part, const char* content, unsigned int flags) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_url_set, address, part, content, flags);
}

CURLUcode curl_url_get(CURLU* address, CURLUPart part, char** content, unsigned int flags) {
    return ENGINE_CALL_LIBRARY(Curl(), curl_url_get, address, part, content, flags);
}

void curl_url_cleanup(CURLU* address) {
    ENGINE_CALL_LIBRARY(Curl(), curl_url_cleanup, address);
}

}  // extern "C"
