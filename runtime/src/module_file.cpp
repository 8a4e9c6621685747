#include "rt/module_file.hpp"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#ifndef CLINIC_BUILD_STAMP
#define CLINIC_BUILD_STAMP "unstamped"
#endif

namespace rt {

std::string_view buildStamp() { return CLINIC_BUILD_STAMP; }

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);
using Sym = ElfW(Sym);

// Far more than any module; a file beyond it is refused unread.
constexpr std::uintmax_t kMaxModuleBytes = 512u * 1024 * 1024;

// The parts of a module file the check reads: only the headers and the tables it looks at, so
// that a module of tens of megabytes (with debugging information) is not read whole first.
class FileParts {
 public:
  FileParts(const std::filesystem::path& file, std::string& why) : in_(file, std::ios::binary) {
    std::error_code ec;
    size_ = std::filesystem::file_size(file, ec);
    if (ec)
      why = ec.message();
    else if (size_ > kMaxModuleBytes)
      why = "is too large for a module";
    else if (!in_)
      why = "cannot be read";
  }
  std::uint64_t size() const { return size_; }
  bool within(std::uint64_t offset, std::uint64_t length) const {
    return offset <= size_ && length <= size_ - offset;
  }
  // The `length` bytes at `offset`; none when they are not all in the file or cannot be read.
  std::optional<std::vector<char>> bytes(std::uint64_t offset, std::uint64_t length) {
    if (!within(offset, length)) return std::nullopt;
    std::vector<char> out(length);
    in_.clear();
    in_.seekg(std::streamoff(offset));
    if (!in_.read(out.data(), std::streamsize(length))) return std::nullopt;
    return out;
  }
  template <class T>
  std::optional<T> at(std::uint64_t offset) {
    const auto raw = bytes(offset, sizeof(T));
    if (!raw) return std::nullopt;
    T value;
    std::memcpy(&value, raw->data(), sizeof(T));
    return value;
  }

 private:
  std::ifstream in_;
  std::uint64_t size_ = 0;
};

// The ELF header of the running program: what a module must match.
std::optional<Ehdr> ownHeader() {
  static const std::optional<Ehdr> own = []() -> std::optional<Ehdr> {
    std::ifstream in("/proc/self/exe", std::ios::binary);
    Ehdr h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    return h;
  }();
  return own;
}

}  // namespace

ModuleFileCheck checkModuleFile(const std::filesystem::path& file, std::string_view entry,
                                std::string_view stampSymbol) {
  ModuleFileCheck result;
  auto fail = [&](const std::string& why) {
    result.problem = file.string() + " " + why;
    return result;
  };
  std::string why;
  FileParts parts(file, why);
  if (!why.empty()) return fail(why);
  const char* cutShort = "is cut short (an incomplete copy?)";

  const auto header = parts.at<Ehdr>(0);
  if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0)
    return fail("is not a shared library");
  const Ehdr& h = *header;
  if (h.e_type != ET_DYN) return fail("is not a shared library");
  if (const auto own = ownHeader()) {
    if (h.e_ident[EI_CLASS] != own->e_ident[EI_CLASS] ||
        h.e_ident[EI_DATA] != own->e_ident[EI_DATA] || h.e_machine != own->e_machine)
      return fail("is made for another kind of machine");
  }
  if (h.e_phentsize != sizeof(Phdr) || h.e_shentsize != sizeof(Shdr))
    return fail("has headers of an unknown size");

  // Every part the headers name must be in the file: a copy cut short is refused here rather
  // than crashing the game when the loader maps the missing part.
  const auto programHeaders = parts.bytes(h.e_phoff, std::uint64_t(h.e_phnum) * sizeof(Phdr));
  if (!programHeaders) return fail(cutShort);
  for (int i = 0; i < h.e_phnum; ++i) {
    Phdr p;
    std::memcpy(&p, programHeaders->data() + std::size_t(i) * sizeof(Phdr), sizeof p);
    if ((p.p_type == PT_LOAD || p.p_type == PT_DYNAMIC) && !parts.within(p.p_offset, p.p_filesz))
      return fail(cutShort);
  }
  const auto sectionHeaders = h.e_shnum == 0
                                  ? std::nullopt
                                  : parts.bytes(h.e_shoff, std::uint64_t(h.e_shnum) * sizeof(Shdr));
  if (!sectionHeaders) return fail(cutShort);
  std::vector<Shdr> sections(h.e_shnum);
  for (int i = 0; i < h.e_shnum; ++i) {
    std::memcpy(&sections[i], sectionHeaders->data() + std::size_t(i) * sizeof(Shdr), sizeof(Shdr));
    if (sections[i].sh_type != SHT_NOBITS &&
        !parts.within(sections[i].sh_offset, sections[i].sh_size))
      return fail(cutShort);
  }

  // The exported symbols: the module's entry point and its build stamp.
  bool hasEntry = false;
  std::optional<std::string> stamp;
  for (const Shdr& table : sections) {
    if (table.sh_type != SHT_DYNSYM || table.sh_entsize != sizeof(Sym)) continue;
    if (table.sh_link >= sections.size()) return fail("has a broken symbol table");
    const Shdr& names = sections[table.sh_link];
    const auto symbols = parts.bytes(table.sh_offset, table.sh_size);
    const auto nameBytes = parts.bytes(names.sh_offset, names.sh_size);
    if (!symbols || !nameBytes) return fail("cannot be read");
    for (std::uint64_t off = 0; off + sizeof(Sym) <= table.sh_size; off += sizeof(Sym)) {
      Sym sym;
      std::memcpy(&sym, symbols->data() + off, sizeof sym);
      if (sym.st_shndx == SHN_UNDEF || sym.st_name >= names.sh_size) continue;
      const char* name = nameBytes->data() + sym.st_name;
      const std::size_t room = names.sh_size - sym.st_name;
      const std::string_view symbol(name, strnlen(name, room));
      if (symbol == entry) hasEntry = ELF64_ST_TYPE(sym.st_info) == STT_FUNC;
      if (symbol != stampSymbol || sym.st_shndx >= sections.size()) continue;
      const Shdr& holder = sections[sym.st_shndx];
      if (holder.sh_type != SHT_PROGBITS || sym.st_value < holder.sh_addr ||
          sym.st_value - holder.sh_addr > holder.sh_size ||
          sym.st_size > holder.sh_size - (sym.st_value - holder.sh_addr))
        continue;
      const auto text =
          parts.bytes(holder.sh_offset + (sym.st_value - holder.sh_addr), sym.st_size);
      if (!text) return fail("cannot be read");
      stamp = std::string(text->data(), strnlen(text->data(), text->size()));
    }
  }
  if (!hasEntry) return fail("is not a module (no " + std::string(entry) + ")");
  if (!stamp) return fail("carries no build stamp (" + std::string(stampSymbol) + ")");
  result.stamp = *stamp;
  return result;
}

}  // namespace rt
