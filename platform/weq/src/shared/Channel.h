#pragma once
// One end of a stream socket between the library and a page process: whole frames (Wire.h) in
// and out, neither side ever blocking on the other. Frames to send wait in memory until the
// socket takes them (Flush); received bytes are cut into frames as they come (Receive, Next).
// A frame longer than the channel's limit ends the channel as broken: the peer is faulty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace weq {

struct Frame {
    uint8_t kind = 0;
    std::string fields;
};

class Channel {
public:
    // Takes over the socket (made non-blocking here).
    Channel(int fd, size_t maxFrameBytes);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    int Fd() const { return m_fd; }
    // Neither end has closed, nothing failed and the peer sent nothing malformed.
    bool Open() const { return m_fd >= 0 && !m_ended && !m_broken; }
    // The peer sent a frame longer than the limit.
    bool Broken() const { return m_broken; }

    // Queues a whole frame (Writer::Finish) and writes what the socket takes now.
    void Send(std::string frame);
    // Writes what the socket takes without waiting; false once the peer is gone.
    bool Flush();
    size_t Unsent() const { return m_out.size() - m_outAt; }

    // Reads what has arrived without waiting; false once the peer has closed its end (frames
    // received before stay readable through Next).
    bool Receive();
    // The next whole frame received, if any.
    std::optional<Frame> Next();

    // Waits up to timeoutMs (negative: without bound) for bytes to read, for room to write when
    // bytes wait to be sent, or for the peer's end; then receives and flushes. True when
    // anything happened. It looks for bytes without sleeping for a moment first (100 µs).
    bool Wait(int timeoutMs);
    // Closes the socket now; what was not sent is dropped.
    void Close();

private:
    // Receives and flushes for a moment without sleeping: true once bytes came or the peer ended.
    bool Spin();

    int m_fd;
    size_t m_maxFrameBytes;
    std::string m_out;
    size_t m_outAt = 0;
    std::string m_in;
    size_t m_inAt = 0;
    uint64_t m_received = 0;  // bytes received in all
    bool m_ended = false;
    bool m_broken = false;
};

}  // namespace weq
