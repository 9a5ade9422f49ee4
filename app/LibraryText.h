#pragma once
// Text for the browser library, in the one encoding each of its entry points takes (docs/weq.md):
// page and package paths in the runtime locale's code page, scripts in UTF-8. The application's
// scripts are ASCII (ORV::ScriptCharset::Ascii), so they need no conversion of their own.
#include <string>

// A path for LoadURL and SetWEQPackageFiles: the path in the code page when the code page can
// represent it; otherwise a file URL in ASCII whose other bytes are the path's UTF-8,
// percent-encoded ("C:\stage 😀\x" gives "file:///C:/stage%20%F0%9F%98%80/x"), which reads the
// same in every code page and reaches the library intact.
std::string PathForLibrary(const std::u16string& path);

// The file URL of a Windows path: "file:///" before a drive path, "file://" before any other,
// "/" for each separator, every byte of the UTF-8 but letters, digits, "-._~", "/" and ":"
// percent-encoded.
std::string FileUrlOf(const std::u16string& path);
