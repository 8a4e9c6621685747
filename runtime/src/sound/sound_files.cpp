// Only the headers of a recording are read: enough to know how long it plays, and to
// refuse a damaged file before a back end tries it.

#include "sound_files.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string_view>

namespace rt::soundfile {

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;  // no sound of this game is near this

// Built byte by byte, so the result does not depend on the host's byte order or on alignment: 44
// AC 00 00 gives 44100.
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint64_t le64(const std::uint8_t* p) {
  return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}
bool tagIs(const std::uint8_t* p, std::string_view tag) {
  return std::memcmp(p, tag.data(), tag.size()) == 0;
}

// The reason must not be empty, because Length::ok() takes an empty error for success.
Length failed(std::string why) { return Length{0, std::move(why)}; }

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

// Walks the chunks after the 12-byte RIFF header until the data chunk, whose size over the byte
// rate is the length: 176400 bytes at 88200 bytes a second play for 2 seconds. The format chunk
// has to come first, as it supplies the rate.
Length wavLength(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12 || !tagIs(b.data(), "RIFF") || !tagIs(b.data() + 8, "WAVE"))
    return failed("it is not a WAV file");
  std::uint32_t byteRate = 0;
  std::uint16_t format = 0;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::uint8_t* chunk = b.data() + pos;
    const std::size_t size = le32(chunk + 4);
    const std::size_t body = pos + 8;
    if (tagIs(chunk, "fmt ")) {
      if (size < 16 || body + 16 > b.size()) return failed("its format block is cut short");
      format = le16(b.data() + body);
      const std::uint16_t channels = le16(b.data() + body + 2);
      const std::uint32_t rate = le32(b.data() + body + 4);
      byteRate = le32(b.data() + body + 8);
      if (channels == 0 || rate == 0 || byteRate == 0)
        return failed("its format block names no channels or rate");
    } else if (tagIs(chunk, "data")) {
      if (byteRate == 0) return failed("its sound data comes before its format");
      if (format != 1 && format != 3 && format != 0xFFFE)
        return failed("it is compressed in a way not played here");
      // A writer that never came back to fill in the size leaves it too large: count what is there.
      const std::size_t present = std::min(size, b.size() - body);
      if (present == 0) return failed("it holds no sound");
      return Length{double(present) / byteRate, {}};
    }
    // The size is compared with what is left rather than added to body, so a huge value cannot
    // wrap around.
    if (size > b.size() - body) break;
    // Chunks start on even offsets, so an odd size is followed by a pad byte: body 20 and size 5
    // lead to 26.
    pos = body + size + (size & 1);
  }
  return failed("it has no sound data");
}

Length oggLength(const std::vector<std::uint8_t>& b) {
  // First page: 27-byte header, segment table, then the Vorbis identification packet.
  if (b.size() < 28 || !tagIs(b.data(), "OggS")) return failed("it is not an Ogg file");
  // Byte 26 counts the segment table's one-byte entries; with a single entry the packet starts at
  // 28. The 16 bytes checked next reach just to the end of the sample rate at packet + 12.
  const std::size_t packet = 27 + std::size_t(b[26]);
  if (packet + 16 > b.size() || b[packet] != 1 || !tagIs(b.data() + packet + 1, "vorbis"))
    return failed("it is not an Ogg Vorbis file");
  const std::uint32_t rate = le32(b.data() + packet + 12);
  if (rate == 0) return failed("its stream names no sample rate");
  // The last page's granule position is the number of samples of the whole stream.
  for (std::size_t pos = b.size() - 27 + 1; pos-- > 0;) {
    // The scan runs backwards from the last place a 27-byte page header fits, so the first usable
    // granule found is the final one: 96000 at 48000 Hz gives 2 seconds. The size check at the top
    // keeps b.size() - 27 from wrapping.
    if (!tagIs(b.data() + pos, "OggS")) continue;
    const std::uint64_t granule = le64(b.data() + pos + 6);
    if (granule == 0 || granule == ~std::uint64_t(0))
      continue;  // header pages and pages with no end
    return Length{double(granule) / rate, {}};
  }
  return failed("it holds no sound");
}

Length fileLength(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return failed("it cannot be read (" + ec.message() + ")");
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > MAX_FILE_BYTES) return failed("it is too large for a sound");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
    return failed("it cannot be read");
  auto ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (ext == ".wav") return wavLength(bytes);
  if (ext == ".ogg") return oggLength(bytes);
  return failed("it is neither .wav nor .ogg");
}

// Writes a 44-byte header and then the samples, all little-endian; 1000 samples give 2000 data
// bytes and a RIFF size of 2036, which leaves out the first 8 bytes of the image.
std::vector<std::uint8_t> wavImage(const Pcm& pcm) {
  const auto dataBytes = std::uint32_t(pcm.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, std::uint32_t(pcm.sampleRate));
  put32(out, std::uint32_t(pcm.sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t s : pcm.samples) put16(out, std::uint16_t(s));
  return out;
}

}  // namespace rt::soundfile
