/*
 * Moves length-prefixed frames over a non-blocking descriptor through two buffers, each a string
 * with an offset marking what is already done with. Send queues and flushes, Receive appends what
 * was read and Next cuts whole frames off its front, while Wait joins both directions around poll.
 * A failed read or write sets m_ended and an impossible length sets m_broken; neither is ever
 * reset.
 */
#include "Channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "Wire.h"

namespace weq {

namespace {

constexpr size_t kReadChunk = 64 * 1024;
// How long a wait first looks for the peer's bytes before it sleeps: an answer usually comes
// within it, and a sleeping process's wake-up on another core costs about as long again.
constexpr auto kSpinTime = std::chrono::microseconds(100);
constexpr size_t kMaxReadPerCall = 4 << 20;

}  // namespace

Channel::Channel(int fd, size_t maxFrameBytes) : m_fd(fd), m_maxFrameBytes(maxFrameBytes) {
    if (m_fd >= 0) fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
}

Channel::~Channel() { Close(); }

void Channel::Close() {
    if (m_fd >= 0) ::close(m_fd);
    // Makes a second Close harmless: the destructor calls it again, and by then the old number may
    // belong to another descriptor.
    m_fd = -1;
    m_out.clear();
    m_outAt = 0;
}

void Channel::Send(std::string frame) {
    if (m_fd < 0) return;
    // A new frame goes behind any unsent rest, so that frames stay whole and in order on the
    // stream.
    if (m_outAt == m_out.size()) {
        m_out = std::move(frame);
        m_outAt = 0;
    } else {
        m_out.append(frame);
    }
    Flush();
}

bool Channel::Flush() {
    while (m_fd >= 0 && m_outAt < m_out.size()) {
        // Without MSG_NOSIGNAL, writing to a peer that has closed would raise SIGPIPE and by
        // default end the process.
        const ssize_t sent = ::send(m_fd, m_out.data() + m_outAt, m_out.size() - m_outAt, MSG_NOSIGNAL);
        if (sent > 0) {
            m_outAt += static_cast<size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        m_ended = true;
        return false;
    }
    if (m_outAt == m_out.size()) {
        m_out.clear();
        m_outAt = 0;
    }
    return m_fd >= 0 && !m_ended;
}

bool Channel::Receive() {
    if (m_fd < 0) return false;
    // The consumed front is dropped only once it is at least half the buffer, so that small frames
    // don't each move the rest.
    if (m_inAt > 0 && m_inAt * 2 >= m_in.size()) {
        m_in.erase(0, m_inAt);
        m_inAt = 0;
    }
    // A peer that writes as fast as this end reads is not read for ever in one call.
    char chunk[kReadChunk];
    for (size_t taken = 0; taken < kMaxReadPerCall;) {
        const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
        if (got > 0) {
            m_in.append(chunk, static_cast<size_t>(got));
            taken += static_cast<size_t>(got);
            m_received += static_cast<uint64_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        m_ended = true;  // the peer's end, or an error
        return false;
    }
    return !m_ended;
}

std::optional<Frame> Channel::Next() {
    if (m_broken || m_in.size() - m_inAt < wire::kFrameHeader) return std::nullopt;
    uint32_t length = 0;
    std::memcpy(&length, m_in.data() + m_inAt, sizeof length);
    // The length counts the kind byte and the fields but not itself: 6 means five field bytes, and
    // m_inAt advances by 10. With 0, length - 1 below would wrap.
    if (length == 0 || length > m_maxFrameBytes) {
        m_broken = true;
        return std::nullopt;
    }
    if (m_in.size() - m_inAt - sizeof length < length) return std::nullopt;
    Frame frame;
    frame.kind = static_cast<uint8_t>(m_in[m_inAt + sizeof length]);
    frame.fields.assign(m_in, m_inAt + wire::kFrameHeader, length - 1);
    m_inAt += sizeof length + length;
    return frame;
}

bool Channel::Spin() {
    const auto end = std::chrono::steady_clock::now() + kSpinTime;
    do {
        // Compares the running total, not the size of m_in, which Receive may also shrink.
        const uint64_t had = m_received;
        if (Unsent()) Flush();
        if (!Receive() || m_received != had) return true;
        sched_yield();  // on one core, the peer runs meanwhile
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

bool Channel::Wait(int timeoutMs) {
    if (m_fd < 0) return false;
    if (timeoutMs != 0 && Spin()) return true;
    // POLLOUT is asked for only with bytes to send; a socket with room would otherwise end the
    // wait at once.
    pollfd entry{m_fd, static_cast<short>(POLLIN | (Unsent() ? POLLOUT : 0)), 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return false;
    if (entry.revents & (POLLIN | POLLHUP | POLLERR)) Receive();
    if (entry.revents & POLLOUT) Flush();
    return true;
}

}  // namespace weq
