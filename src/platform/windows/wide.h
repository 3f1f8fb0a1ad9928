#ifndef NATIVE_LIBC_PLATFORM_WINDOWS_WIDE_H
#define NATIVE_LIBC_PLATFORM_WINDOWS_WIDE_H

// The tool holds UTF-16 as `char16_t`, which is the same on every system; Windows calls the same units `wchar_t`.
namespace native_libc::platform {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* asWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* asWide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }
inline char16_t* asUtf16(wchar_t* text) { return reinterpret_cast<char16_t*>(text); }

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_WINDOWS_WIDE_H
