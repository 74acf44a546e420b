#pragma once

#include <string>
#include <string_view>

namespace VostDigital {

// The charset that an HTML document names, by its byte order mark or in a `<meta>` of its first
// 1024 bytes, in lower case; "utf-8" when it names none. Whether a browser knows the name is for
// the browser to say.
std::string NamedCharset(std::string_view html);

}  // namespace VostDigital
