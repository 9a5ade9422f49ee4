#pragma once
// The text rules of the project files: where open puts the editor's two script tags, how export
// takes them out again, and which folder names from the page export copies.
#include <string>

// The tag of the page's script js/components.js, before which open puts the editor tags.
inline constexpr char kComponentsJsTag[] = "<script src=\"./js/components.js\"></script>";

// A copy of the tag followed by one carriage return.
std::string TagWithCarriageReturn(const std::string& tag);

// Puts each editor tag that the page lacks, followed by a carriage return, just before the first
// components.js tag: the inspector tag first, then the model-path tag. A page that lacks a tag
// and has no components.js tag has no place for it: false, and the page is left unchanged.
bool InsertEditorTags(std::string& page, const std::string& inspectorTag, const std::string& modelPathTag);

// Removes the first occurrence of each tag, inspector tag first, with the carriage return that
// follows it (the one open puts there). Another character after a tag stays.
void RemoveEditorTags(std::string& page, const std::string& inspectorTag, const std::string& modelPathTag);

// The folder below "model" that a name from the page gives ("duck", "a/b", "a\b\..\c"), as a
// relative path with backslashes. Empty for a name that names no folder below "model": empty,
// absolute (a leading separator or a drive), with a colon, or leading outside through "..".
std::u16string ModelSubfolder(const std::u16string& name);

