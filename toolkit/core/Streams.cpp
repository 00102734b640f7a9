/*
 * Implements the stream classes: TStream builds sizing, whole-buffer reads and writes, and copying
 * on top of the virtual Read, Write and Seek. TMemoryStream keeps a byte vector and a 64-bit
 * position that Seek never clamps, so Read and Write check it themselves. TFileStream maps the
 * same calls onto a POSIX file descriptor. Short transfers surface as EReadError or EWriteError,
 * and open failures as EFOpenError or EFCreateError.
 */
#include "toolkit/core/Streams.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace toolkit {

EFOpenError::EFOpenError(const std::string& fileName)
    : EStreamError("Cannot open file \"" + fileName + "\"") {}
EFCreateError::EFCreateError(const std::string& fileName)
    : EStreamError("Cannot create file \"" + fileName + "\"") {}

// ---- TStream

int64_t TStream::Size() {
    // The size is learned by seeking to the end, then the original position is restored.
    const int64_t position = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    Seek(position, soBeginning);
    return size;
}

// The base class ignores size changes, so a stream that does not override SetSize keeps its
// length.
void TStream::SetSize(int64_t) {}

// A count of zero or less is a no-op and never throws.
void TStream::ReadBuffer(void* buffer, int32_t count) {
    if (count > 0 && Read(buffer, count) != count) throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, int32_t count) {
    if (count > 0 && Write(buffer, count) != count) throw EWriteError();
}

// A count of 0 means the whole source from its start. A negative count copies nothing. Data moves
// in chunks of at most 64 KiB, so 150000 bytes go as 65536, 65536 and 18928, with the buffer sized
// min(count, chunk). If the source runs short, ReadBuffer throws after earlier chunks were already
// written.
int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    if (count <= 0) return 0;
    constexpr int32_t kChunk = 64 * 1024;
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(count, kChunk)));
    for (int64_t left = count; left > 0;) {
        const auto n = static_cast<int32_t>(std::min<int64_t>(left, kChunk));
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

// ---- TMemoryStream

int32_t TMemoryStream::Read(void* buffer, int32_t count) {
    const auto size = static_cast<int64_t>(bytes_.size());
    // A position before the start or at or past the end reads nothing.
    if (count <= 0 || position_ < 0 || position_ >= size) return 0;
    const auto n = static_cast<int32_t>(std::min<int64_t>(count, size - position_));
    std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

// Writing past the end grows the vector, and resize zero-fills any gap. For example, position 10
// on a 7-byte stream leaves bytes 7 to 9 as zero. A negative position writes nothing and returns
// 0.
int32_t TMemoryStream::Write(const void* buffer, int32_t count) {
    if (count <= 0 || position_ < 0) return 0;
    const int64_t end = position_ + count;
    if (end > static_cast<int64_t>(bytes_.size())) bytes_.resize(static_cast<size_t>(end));
    std::memcpy(bytes_.data() + position_, buffer, static_cast<size_t>(count));
    position_ = end;
    return count;
}

// No clamping happens here, so the position may be negative or beyond the end until Read or Write
// checks it.
int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    switch (origin) {
    case soBeginning: position_ = offset; break;
    case soCurrent: position_ += offset; break;
    case soEnd: position_ = static_cast<int64_t>(bytes_.size()) + offset; break;
    }
    return position_;
}

// A negative size becomes 0. The position is only lowered to the new size, never raised.
void TMemoryStream::SetSize(int64_t newSize) {
    bytes_.resize(static_cast<size_t>(std::max<int64_t>(newSize, 0)));
    position_ = std::min(position_, Size());
}

// shrink_to_fit also gives back the vector's capacity.
void TMemoryStream::Clear() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    position_ = 0;
}

// The source is rewound before its size is taken, and ReadBuffer throws if it delivers fewer bytes
// than that size.
void TMemoryStream::LoadFromStream(TStream& stream) {
    stream.SetPosition(0);
    const int64_t size = stream.Size();
    SetSize(size);
    position_ = 0;
    if (size > 0) stream.ReadBuffer(bytes_.data(), static_cast<int32_t>(size));
}

// Writes at the target's current position, and an empty stream writes nothing.
void TMemoryStream::SaveToStream(TStream& stream) {
    if (!bytes_.empty()) stream.WriteBuffer(bytes_.data(), static_cast<int32_t>(bytes_.size()));
}

// The file stream closes its descriptor when it leaves scope at the end of the method.
void TMemoryStream::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

// ---- TFileStream

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) : fileName_(fileName) {
    // fmCreate truncates an existing file, and the 0666 permissions are further reduced by the
    // process umask.
    if (mode == fmCreate) {
        fd_ = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0) throw EFCreateError(fileName);
        return;
    }
    // Only the low two bits select the access mode. fmCreate is handled first because its low bits
    // are 0 and would otherwise open read-only.
    const int flags = (mode & 3) == fmOpenWrite       ? O_WRONLY
                      : (mode & 3) == fmOpenReadWrite ? O_RDWR
                                                      : O_RDONLY;
    fd_ = ::open(fileName.c_str(), flags | O_CLOEXEC);
    if (fd_ < 0) throw EFOpenError(fileName);
}

TFileStream::~TFileStream() {
    if (fd_ >= 0) ::close(fd_);
}

// The loop repeats because read may return fewer bytes than asked. It stops at end of file (0) or
// on error (-1) and returns the bytes gathered so far.
int32_t TFileStream::Read(void* buffer, int32_t count) {
    int32_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::read(fd_, static_cast<uint8_t*>(buffer) + done, static_cast<size_t>(count - done));
        if (n <= 0) break;
        done += static_cast<int32_t>(n);
    }
    return done;
}

int32_t TFileStream::Write(const void* buffer, int32_t count) {
    int32_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::write(fd_, static_cast<const uint8_t*>(buffer) + done, static_cast<size_t>(count - done));
        if (n <= 0) break;
        done += static_cast<int32_t>(n);
    }
    return done;
}

// Returns lseek's result directly, which is -1 on failure.
int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    return ::lseek(fd_, offset, whence);
}

// ftruncate does not move the file offset, so a position past the new end is pulled back
// explicitly.
void TFileStream::SetSize(int64_t newSize) {
    const int64_t position = Position();
    if (::ftruncate(fd_, newSize) != 0) throw EWriteError();
    if (position > newSize) Seek(newSize, soBeginning);
}

} // namespace toolkit
