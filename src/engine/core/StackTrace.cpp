/*
 * Records return addresses and turns them into function names later. Capture stores only raw
 * addresses; Text passes each one to FrameName, which asks the program's own symbol table first,
 * then the dynamic symbols, and at last falls back to a module and offset. The symbol table is
 * read once, when a name is first needed, and then shared by later lookups. If it cannot be read
 * it stays empty, and the fallbacks take over.
 */
#include "engine/core/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int kMostFrames = 48;

// The name points into the mapped file, so it holds only as long as the mapping does.
struct Symbol {
    std::uintptr_t start = 0;
    std::uintptr_t size = 0;
    const char* name = nullptr;
};

// The functions of the program itself, read from its file: the dynamic symbols leave out those that other programs
// cannot call, which are most of them. The file stays mapped for the run.
class ProgramSymbols {
public:
    ProgramSymbols() {
        Dl_info info{};
        // The address of a function in this code leads to the module that holds it, whose load
        // address FrameName compares with that of each frame.
        if (dladdr(reinterpret_cast<void*>(&StackTrace::Capture), &info) == 0) return;
        base_ = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        struct stat facts {};
        if (file < 0) return;
        if (fstat(file, &facts) == 0 && facts.st_size > static_cast<off_t>(sizeof(Elf64_Ehdr))) {
            void* mapped = mmap(nullptr, static_cast<std::size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (mapped != MAP_FAILED) Read(static_cast<const char*>(mapped), static_cast<std::size_t>(facts.st_size));
        }
        // The mapping outlives the descriptor, so closing it here leaves the symbol names
        // readable.
        close(file);
    }

    std::uintptr_t Base() const { return base_; }

    const char* Find(std::uintptr_t address) const {
        // A position-independent program stores its symbols relative to the load address; a fixed
        // one stores absolute addresses, so nothing is subtracted.
        const std::uintptr_t offset = address - (isPositionIndependent_ ? base_ : 0);
        // This finds the first symbol that starts after the offset, so the one before it is the
        // only candidate. With symbols at 0x100 (size 0x20) and 0x200, offset 0x110 belongs to the
        // first, while 0x130 lies in the gap and has no name.
        const auto after = std::ranges::upper_bound(symbols_, offset, {}, &Symbol::start);
        if (after == symbols_.begin()) return nullptr;
        const Symbol& symbol = *std::prev(after);
        return offset < symbol.start + symbol.size ? symbol.name : nullptr;
    }

private:
    void Read(const char* file, std::size_t size) {
        const auto& head = *reinterpret_cast<const Elf64_Ehdr*>(file);
        // The section headers are read in place, so the file must be 64-bit ELF and long enough to
        // hold them all.
        if (std::string_view(reinterpret_cast<const char*>(head.e_ident), SELFMAG) != ELFMAG ||
            head.e_ident[EI_CLASS] != ELFCLASS64 || head.e_shoff + head.e_shnum * sizeof(Elf64_Shdr) > size)
            return;
        isPositionIndependent_ = head.e_type == ET_DYN;
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file + head.e_shoff);
        for (int i = 0; i < head.e_shnum; ++i) {
            const Elf64_Shdr& table = sections[i];
            // The link of a symbol table is the index of the section with its names.
            if (table.sh_type != SHT_SYMTAB || table.sh_link >= head.e_shnum) continue;
            const Elf64_Shdr& names = sections[table.sh_link];
            if (table.sh_offset + table.sh_size > size || names.sh_offset + names.sh_size > size) return;
            const auto* entries = reinterpret_cast<const Elf64_Sym*>(file + table.sh_offset);
            for (std::size_t k = 0; k < table.sh_size / sizeof(Elf64_Sym); ++k) {
                const Elf64_Sym& entry = entries[k];
                // Keeps functions that have a size, as Find could never match an offset to an
                // empty one. The name is an offset into the section of names.
                if (ELF64_ST_TYPE(entry.st_info) == STT_FUNC && entry.st_size > 0 && entry.st_name < names.sh_size)
                    symbols_.push_back({entry.st_value, entry.st_size, file + names.sh_offset + entry.st_name});
            }
        }
        // Find searches by halving, which needs the symbols in order of their start.
        std::ranges::sort(symbols_, {}, &Symbol::start);
    }

    std::uintptr_t base_ = 0;
    bool isPositionIndependent_ = true;
    std::vector<Symbol> symbols_;
};

const ProgramSymbols& TheProgram() {
    static const ProgramSymbols symbols;
    return symbols;
}

// The parameter list says little and takes much of the room a log line has for the trace.
std::string WithoutParameters(std::string name) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)";
    int depth = 0;
    // Cuts at the first parenthesis that opens a parameter list. Those inside template arguments
    // do not count, and "(anonymous namespace)" is stepped over: "a::(anonymous
    // namespace)::F(int)" becomes "a::(anonymous namespace)::F".
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, kAnonymous.size(), kAnonymous) == 0) {
            i += kAnonymous.size() - 1;
        } else if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (name[i] == '(' && depth == 0 && i > 0) {
            return name.substr(0, i);
        }
    }
    return name;
}

std::string Demangled(const char* symbol) {
    // The demangler allocates its result with malloc, hence free; it returns null for a name that
    // is not mangled, such as "main", which is then used as it is.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return WithoutParameters(name ? name.get() : symbol);
}

// A return address lies just after its call, which may be the last instruction of the function.
std::string FrameName(void* frame) {
    const char* call = static_cast<const char*>(frame) - 1;
    const auto address = reinterpret_cast<std::uintptr_t>(call);
    Dl_info info{};
    // An address outside every loaded module can only be shown as a number.
    if (dladdr(call, &info) == 0) return Format("{0:#x}", address);
    const auto base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    if (base == TheProgram().Base()) {
        if (const char* name = TheProgram().Find(address)) return Demangled(name);
    }
    if (info.dli_sname) return Demangled(info.dli_sname);
    return Format("{0}+{1:#x}", info.dli_fname ? info.dli_fname : "?", address - base);
}

// The sanitizers wrap the C library's backtrace in a frame of their own.
bool IsTheConsoles(std::string_view name) {
    if (name.find("__interceptor_") != std::string_view::npos || name == "backtrace") return true;
    for (const std::string_view own : {"engine::StackTrace::", "engine::console::", "engine::Log"}) {
        if (name.find(own) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

StackTrace StackTrace::Capture() {
    std::array<void*, kMostFrames> frames{};
    // The count is at most kMostFrames; on a deeper stack the outermost frames are dropped.
    const int count = backtrace(frames.data(), kMostFrames);
    StackTrace trace;
    trace.frames_.assign(frames.begin(), frames.begin() + count);
    return trace;
}

std::string StackTrace::Text() const {
    std::string text;
    bool inner = true;
    for (void* frame : frames_) {
        const std::string name = FrameName(frame);
        // Once a frame from elsewhere has been seen this stays false, so only the leading run of
        // console frames is left out and later ones still appear.
        inner = inner && IsTheConsoles(name);
        if (!inner) text += name + "\n";
    }
    return text;
}

}  // namespace engine
