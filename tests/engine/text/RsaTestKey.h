#pragma once

#include <string>

// An RSA test key and a signature made with the openssl command line.
namespace engine::crypto::testing {

// A 1024-bit test key made with the openssl command line (genpkey, then pkcs8 -topk8 -nocrypt, DER in Base64).
inline const std::string kPrivateKey =
    "MIICdgIBADANBgkqhkiG9w0BAQEFAASCAmAwggJcAgEAAoGBAJeblpb8D9NmhkVT9keOqhr8i40xtuKsrA99xgT5ixIJwN7e"
    "ihkM4MMI6SiOtX2vvtc25tSjUyy8yQx5oROBzVMScGUpXV+vCEgfOc4cCrZAOLJQOV0B4AIlv9tcnRlmkGG5cdrzpJlaGwER"
    "KAJqtV1hJC8YDf8KXjQegJe67FavAgMBAAECgYBvcHl/4CYN4WW/HhmAvdhB3/MARVPGSOBsvqnIzFkyWCMCb5gZE8M++ZTR"
    "MB0uFvnznjKMiMVBtD8gQWNqQFZYoRzxcdliSFXtPc8reA7M3RtQWTt4gUgUiKoy/SV21lEYE3RdlzcAurr+whm/RJyQiuAP"
    "/UT1GEp7wk5NfLcBcQJBAMkSz9za36MUobbOvrk1ssvzFtMA7j5a+joANaLRn7VdyCdSX1z8+tea2baegVzEEYBy8hpQo8Ll"
    "Rs4ww/HYRUkCQQDBBZv62l04EwQ95Fa+YMbffsOn9/p21/L2jyAcB8Unmm/XR4UB6F9tMpBov/eZ7flmN/FbpZbwrvS9HozM"
    "bdQ3AkAhbthTH62Jvzd4Xv4Fa7FUChJkeUYj5hqvJDPG49YLYRGTwDWND59h1CSZIdfepddHJVWuHHRuRpM0W5VpFA3JAkEA"
    "omZ5yiGXdOprEzfe0+bQ7JHXRKebkAo5XcEmHu9aret+Vf7SpbxBLbrxTXDWfih/QcWnyJgV2wMY31Wo2Qc/GQJASrKLKvZG"
    "IIp1bzed1Pm3vxUKrIlstwvRfEABqBhn5Q8rA1N8V/X6XhiPmEqirRUZvBo5YeFrflhjMXkOPxok+w==";
// openssl dgst -sha256 -sign of the message below with that key.
inline const std::string kMessage = "brick \u79ef\u6728 signed";
inline const std::string kMessageSignature =
    "ZyfU9hxYJvJb+Xek8WgNbpF6Yd0WkIareRMTGc219mysdbneUrFYn1fecMCsDrQZLsFTDDp2zDZiqxJq3PfGXHJpN+8n2A5S"
    "cJnYrHGQm0dQWfSuj9zz2QZdmna488DAtT3gqA+wTXXqmyw8/BVStP6ARCM8XI7rDZlooeDnyGs=";

} // namespace engine::crypto::testing
