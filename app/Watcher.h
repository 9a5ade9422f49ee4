#pragma once
// The editor's watcher (a Node.js program in the work folder, started through the command
// processor) and the code editor's launch.
#include <string>

#include "win/App.h"
#include "win/Shell.h"

// The command processor's parameters that change to the work folder and run its watcher
// "npm\orv-watcher": /c cd "<folder>" && "<folder>\npm\orv-watcher". The folder is quoted, a quote
// in it doubled, so that any folder name is one word and nothing else runs.
std::u16string WatcherParameters(const std::u16string& workFolder);

// Fills the launch record and starts the watcher, hidden; hProcess is the command processor, or
// null when the launch failed. The command processor runs in a job that kills on close, made
// before it and holding it before it runs anything (started suspended), so a watcher that is not
// ended with EndWatcher is ended, with its tree and the descendants that detached from it, when
// the program ends in any way: its window closed (the process then exits normally, as no file
// error ends it either: they are shown and the program goes on), a signal, a kill or a crash,
// also one just after the launch. A job that cannot be made (its keeper cannot start) is a
// failed launch: no watcher runs outside a job.
void LaunchWatcher(win::SHELLEXECUTEINFOW& record, const std::u16string& workFolder);

// An executable name that is exactly "node.exe" (whole name, case-sensitive).
bool IsNodeExecutableName(const char16_t* exeFile);
// Whether any process named "node.exe" runs now; a snapshot that cannot be taken counts as none.
bool IsNodeProcessRunning();

// How the watcher's start went.
enum class WatcherStart {
    Running,      // its Node.js program runs
    NotLaunched,  // the command processor could not be started
    NoNode,       // the command processor ended with "command not found": no Node.js on the path
    Ended,        // the command processor ended otherwise before a Node.js program was seen
    TimedOut,     // no Node.js program within the bound, the command processor still running
};

// Waits, checking at intervals for a bounded time, until a "node.exe" process runs; then pauses
// one second for the watcher to settle. The wait ends at once when the watcher's command
// processor (record.hProcess) has ended, or was never started: nothing is left to wait for.
// Blocks the calling thread. exitCode gets the command processor's exit code when it ended.
WatcherStart WaitForWatcher(const win::SHELLEXECUTEINFOW& record, win::DWORD& exitCode);

// Starts the watcher of the work folder and waits for it (the main window's creation). What
// went wrong is told: in a message box owned by owner and on standard error. The program goes
// on without its watcher: the editor page works without one.
void StartWatcherAndWait(win::SHELLEXECUTEINFOW& record, const std::u16string& workFolder, win::CWnd& owner);

// What the user is told about a watcher start; empty when it is running.
std::u16string WatcherStartText(WatcherStart start, win::DWORD exitCode);

// Ends the watcher's command processor and every process that descends from it, and clears the
// process handle. Nothing when there is none.
void EndWatcher(win::SHELLEXECUTEINFOW& record);

// Starts application with the file as its one argument ("<application>" "<file>"), hidden, its
// standard output and error on a pipe that nobody reads: the pipe is closed at once, so the
// program's writes fail instead of filling it and it never stalls. Does not wait for the program.
// False when a path is empty or the program cannot be started.
bool RunCommandCaptured(const std::u16string& application, const std::u16string& file);

// The fixed path of the code editor.
inline constexpr char16_t kCodeEditorPath[] = u"C:\\Program Files\\Microsoft VS Code\\Code.exe";
