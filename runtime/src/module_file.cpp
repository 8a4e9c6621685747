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

// Far more than any module; a file beyond it is not read into memory.
constexpr std::uintmax_t kMaxModuleBytes = 512u * 1024 * 1024;

std::optional<std::vector<char>> readWhole(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  if (size > kMaxModuleBytes) {
    why = "is too large for a module";
    return std::nullopt;
  }
  std::vector<char> bytes(size);
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), std::streamsize(size)) || in.gcount() != std::streamsize(size)) {
    why = "cannot be read whole";
    return std::nullopt;
  }
  return bytes;
}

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

bool within(std::size_t fileSize, std::uint64_t offset, std::uint64_t length) {
  return offset <= fileSize && length <= fileSize - offset;
}

template <class T>
T at(const std::vector<char>& bytes, std::uint64_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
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
  const auto read = readWhole(file, why);
  if (!read) return fail(why);
  const std::vector<char>& bytes = *read;
  const std::size_t size = bytes.size();

  if (size < sizeof(Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0)
    return fail("is not a shared library");
  const auto h = at<Ehdr>(bytes, 0);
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
  const char* cutShort = "is cut short (an incomplete copy?)";
  if (!within(size, h.e_phoff, std::uint64_t(h.e_phnum) * sizeof(Phdr))) return fail(cutShort);
  for (int i = 0; i < h.e_phnum; ++i) {
    const auto p = at<Phdr>(bytes, h.e_phoff + std::uint64_t(i) * sizeof(Phdr));
    if ((p.p_type == PT_LOAD || p.p_type == PT_DYNAMIC) && !within(size, p.p_offset, p.p_filesz))
      return fail(cutShort);
  }
  if (h.e_shnum == 0 || !within(size, h.e_shoff, std::uint64_t(h.e_shnum) * sizeof(Shdr)))
    return fail(cutShort);
  std::vector<Shdr> sections(h.e_shnum);
  for (int i = 0; i < h.e_shnum; ++i) {
    sections[i] = at<Shdr>(bytes, h.e_shoff + std::uint64_t(i) * sizeof(Shdr));
    if (sections[i].sh_type != SHT_NOBITS &&
        !within(size, sections[i].sh_offset, sections[i].sh_size))
      return fail(cutShort);
  }

  // The exported symbols: the module's entry point and its build stamp.
  bool hasEntry = false;
  std::optional<std::string> stamp;
  for (const Shdr& table : sections) {
    if (table.sh_type != SHT_DYNSYM || table.sh_entsize != sizeof(Sym)) continue;
    if (table.sh_link >= sections.size()) return fail("has a broken symbol table");
    const Shdr& names = sections[table.sh_link];
    for (std::uint64_t off = 0; off + sizeof(Sym) <= table.sh_size; off += sizeof(Sym)) {
      const auto sym = at<Sym>(bytes, table.sh_offset + off);
      if (sym.st_shndx == SHN_UNDEF || sym.st_name >= names.sh_size) continue;
      const char* name = bytes.data() + names.sh_offset + sym.st_name;
      const std::size_t room = names.sh_size - sym.st_name;
      const std::string_view symbol(name, strnlen(name, room));
      if (symbol == entry) hasEntry = ELF64_ST_TYPE(sym.st_info) == STT_FUNC;
      if (symbol != stampSymbol || sym.st_shndx >= sections.size()) continue;
      const Shdr& holder = sections[sym.st_shndx];
      if (holder.sh_type != SHT_PROGBITS || sym.st_value < holder.sh_addr ||
          sym.st_value - holder.sh_addr > holder.sh_size ||
          sym.st_size > holder.sh_size - (sym.st_value - holder.sh_addr))
        continue;
      const char* text = bytes.data() + holder.sh_offset + (sym.st_value - holder.sh_addr);
      stamp = std::string(text, strnlen(text, sym.st_size));
    }
  }
  if (!hasEntry) return fail("is not a module (no " + std::string(entry) + ")");
  if (!stamp) return fail("carries no build stamp (" + std::string(stampSymbol) + ")");
  result.stamp = *stamp;
  return result;
}

}  // namespace rt
