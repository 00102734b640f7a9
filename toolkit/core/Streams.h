#pragma once
// Byte streams: a positioned sequence of bytes that can be read, written,
// sized and copied. TMemoryStream keeps its bytes in memory, TFileStream works
// on a file. Read and Write move as many bytes as they can and report the
// number; ReadBuffer and WriteBuffer insist on the whole count and throw.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolkit {

enum TSeekOrigin : int { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class EStreamError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
class EReadError : public EStreamError {
  public:
    EReadError() : EStreamError("Stream read error") {}
};
class EWriteError : public EStreamError {
  public:
    EWriteError() : EStreamError("Stream write error") {}
};
class EFOpenError : public EStreamError {
  public:
    explicit EFOpenError(const std::string& fileName);
};
class EFCreateError : public EStreamError {
  public:
    explicit EFCreateError(const std::string& fileName);
};

class TStream {
  public:
    virtual ~TStream() = default;

    // Copy up to count bytes from the current position; returns the number moved.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    // Returns the new position.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t position) { Seek(position, soBeginning); }
    virtual int64_t Size();
    virtual void SetSize(int64_t newSize);

    // Throw EReadError / EWriteError when fewer than count bytes move.
    void ReadBuffer(void* buffer, int32_t count);
    void WriteBuffer(const void* buffer, int32_t count);
    // Copies count bytes from source's position; a count of 0 copies the
    // whole of source from its start. Returns the number of bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
  public:
    TMemoryStream() = default;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }
    void SetSize(int64_t newSize) override;

    uint8_t* Memory() { return bytes_.data(); }
    const uint8_t* Memory() const { return bytes_.data(); }
    // Empties the stream and rewinds it.
    void Clear();
    // Replaces the content with the whole of stream (from its start); position 0.
    void LoadFromStream(TStream& stream);
    // Writes the whole content to stream at stream's position.
    void SaveToStream(TStream& stream);
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

  private:
    std::vector<uint8_t> bytes_;
    int64_t position_ = 0;
};

enum TFileMode : int { fmOpenRead = 0, fmOpenWrite = 1, fmOpenReadWrite = 2, fmCreate = 0xFF00 };

class TFileStream : public TStream {
  public:
    // fmCreate creates (or truncates) the file for reading and writing;
    // the other modes open an existing file. Failure throws EFCreateError
    // or EFOpenError.
    TFileStream(const std::string& fileName, TFileMode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t newSize) override;
    const std::string& FileName() const { return fileName_; }

  private:
    std::string fileName_;
    int fd_ = -1;
};

} // namespace toolkit
