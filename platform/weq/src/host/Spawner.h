#pragma once
// The template process that starts this library's page processes (weq_subprocess, page/Main.cpp),
// as the library sees it: started at the first page, asked for each page, telling back each page
// process's descriptor and its end. Used on the user-interface thread only.
#include <map>
#include <memory>
#include <string>

namespace weq {

// A started page process: its id and, where the system has them, a descriptor that names it alone
// (a pidfd), so that ending it can never reach another process.
struct PageIdentity {
    int processId = 0;
    int descriptor = -1;
};

class PageSpawner {
public:
    // Starts the program. Running() tells whether it runs.
    explicit PageSpawner(const std::string& program);
    // Closes the socket: the template ends, and every page process it started with it.
    ~PageSpawner();
    PageSpawner(const PageSpawner&) = delete;
    PageSpawner& operator=(const PageSpawner&) = delete;

    bool Running() const { return m_socket >= 0; }
    const std::string& Program() const { return m_program; }

    // Asks for a page process for the page's end of its channel and the bitmap memory (both
    // handed over); false when the template is gone.
    bool Start(uint32_t id, uint64_t memoryLimit, int channel, int bitmaps);
    // The page process started for id: waits up to timeoutMs for the template's word. False when
    // none was started (the template failed to fork, or is gone). The caller owns the descriptor.
    bool Identity(uint32_t id, int timeoutMs, PageIdentity& identity);
    // The page process is no longer wanted: the template ends it after the grace unless it ends by
    // itself first.
    void Retire(int processId, int graceMs);
    // Takes the template's words that have arrived. In a sanitizer build, a retired page process
    // that ended with a failure (its sanitizers' report on its way out) ends this process too, so
    // that the report cannot go unseen.
    void Poll();

private:
    bool Receive(int timeoutMs);

    std::string m_program;
    int m_socket = -1;
    int m_processId = 0;
    std::map<uint32_t, PageIdentity> m_started;  // words not yet taken
};

// The program of the page processes: path (the library's subprocess setting) mapped to a Linux
// path, relative to the library's own folder; a Windows name's ".exe" is dropped when only the
// name without it exists. An empty path names "weq_subprocess".
std::string PageProgram(const std::string& path);

}  // namespace weq
