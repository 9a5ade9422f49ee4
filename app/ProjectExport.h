#pragma once
// Export of the editor's project (the dialog's ExportProject, ProjectExport.cpp): what it could not
// copy, and which model folders the page's scene names.
#include <string>
#include <vector>

#include "Files.h"
#include "win/File.h"

// What an export could not copy or write: how many steps failed and the first of them.
class ExportReport {
public:
    void Fail(const std::u16string& path, win::DWORD code);
    void Fail(const FileError& error);
    // A copy of source to target that failed: the side that the error is about.
    void FailCopy(const std::u16string& source, const std::u16string& target, win::DWORD code);
    // A folder copy of source into target: its first failure, named on the side it is about (the
    // report names the source's entry; the target's is the same name below target).
    void Add(const win::CopyFolderReport& copy, const std::u16string& source, const std::u16string& target);
    bool Complete() const { return m_failures == 0; }
    // The message box's text of an export that is not complete.
    std::u16string Text() const;

private:
    int m_failures = 0;
    FileError m_first;
};

// The folders below "model" that the scene of the page in the browser window windowId uses (its
// "modelsPath()"), each as ModelSubfolder gives it, in the page's order; names that give none
// (and elements that are no text) are left out.
std::vector<std::u16string> PageModelFolders(int windowId);
