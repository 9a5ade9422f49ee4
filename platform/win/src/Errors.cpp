// System errors as Windows error codes, and the system's texts for them.
#include "Errors.h"

#include <cerrno>
#include <string_view>

#include "win/Error.h"

namespace win {
namespace {

// Translates errno values and std::error_code into Windows error codes, stores failures as the
// last error and looks up the Chinese text for a code. The Fail helpers store a code and return
// FALSE, so a caller can report and leave in one statement. FormatMessageW reads the table below
// and has texts only for the codes listed there, so a code newly returned by the mapping needs its
// own row to get a text.
struct ErrorText {
    DWORD code;
    std::u16string_view text;
};

// The texts of the codes the stand-in reports.
constexpr ErrorText kErrorTexts[] = {
    {ERROR_SUCCESS, u"操作成功完成。"},
    {ERROR_FILE_NOT_FOUND, u"系统找不到指定的文件。"},
    {ERROR_PATH_NOT_FOUND, u"系统找不到指定的路径。"},
    {ERROR_TOO_MANY_OPEN_FILES, u"系统无法打开文件。"},
    {ERROR_ACCESS_DENIED, u"拒绝访问。"},
    {ERROR_INVALID_HANDLE, u"句柄无效。"},
    {ERROR_NOT_ENOUGH_MEMORY, u"存储空间不足，无法处理此命令。"},
    {ERROR_NOT_SAME_DEVICE, u"系统无法将文件移到不同的磁盘驱动器。"},
    {ERROR_WRITE_PROTECT, u"介质受写入保护。"},
    {ERROR_WRITE_FAULT, u"系统无法写入指定的设备。"},
    {ERROR_READ_FAULT, u"系统无法从指定的设备上读取。"},
    {ERROR_FILE_EXISTS, u"文件存在。"},
    {ERROR_INVALID_PARAMETER, u"参数错误。"},
    {ERROR_BROKEN_PIPE, u"管道已结束。"},
    {ERROR_DISK_FULL, u"磁盘空间不足。"},
    {ERROR_INSUFFICIENT_BUFFER, u"传递给系统调用的数据区域太小。"},
    {ERROR_INVALID_NAME, u"文件名、目录名或卷标语法不正确。"},
    {ERROR_DIR_NOT_EMPTY, u"目录不是空的。"},
    {ERROR_ALREADY_EXISTS, u"当文件已存在时，无法创建该文件。"},
    {ERROR_FILENAME_EXCED_RANGE, u"文件名或扩展名太长。"},
    {ERROR_FILE_TOO_LARGE, u"文件大小超出允许的限制，无法保存。"},
    {ERROR_DIRECTORY, u"目录名称无效。"},
    {ERROR_CANCELLED, u"操作已被用户取消。"},
    {ERROR_NOT_ENOUGH_QUOTA, u"配额不足，无法处理此命令。"},
};

}  // namespace

// Several errno values share one code, so the mapping cannot be reversed: EACCES, EISDIR and EBUSY
// all become ERROR_ACCESS_DENIED. A caller that needs a finer answer must look at errno first. A
// value without a case still yields an error, never ERROR_SUCCESS.
DWORD ErrorFromErrno(int error) {
    switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EISDIR: case EBUSY: case ETXTBSY: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EROFS: return ERROR_WRITE_PROTECT;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE: case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EPIPE: return ERROR_BROKEN_PIPE;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EIO: return ERROR_WRITE_FAULT;
    default: return ERROR_INVALID_PARAMETER;
    }
}

DWORD ErrorFromCode(const std::error_code& error) {
    if (!error) return ERROR_SUCCESS;
    // On Linux both categories carry errno values. The numbers of any other category have their
    // own meaning and must not go through the errno switch.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return ErrorFromErrno(error.value());
    return ERROR_INVALID_PARAMETER;
}

// Reads errno at the moment of the call, so no cleanup that may change it, such as close, can come
// between the failure and this.
BOOL FailWithErrno() { return FailWith(ErrorFromErrno(errno)); }

BOOL FailWith(DWORD error) {
    SetLastError(error);
    return FALSE;
}

DWORD FormatMessageW(DWORD flags, const void*, DWORD messageId, DWORD, LPWSTR buffer, DWORD size, void*) {
    if ((flags & ~FORMAT_MESSAGE_IGNORE_INSERTS) != FORMAT_MESSAGE_FROM_SYSTEM || !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code != messageId) continue;
        const std::u16string text = std::u16string(entry.text) + u"\r\n";
        // The size counts UTF-16 units and must cover the terminator: the text for
        // ERROR_ACCESS_DENIED has 5 units, 7 with the line end, so it needs a size of 8 and
        // returns 7.
        if (text.size() + 1 > size) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        text.copy(buffer, text.size());
        buffer[text.size()] = u'\0';
        return static_cast<DWORD>(text.size());
    }
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
}

}  // namespace win
