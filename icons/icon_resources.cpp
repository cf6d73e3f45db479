#include "icons/icon_resources.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace icons {
namespace {

constexpr std::uint16_t kIconType = 3;
constexpr std::uint16_t kGroupIconType = 14;
constexpr std::uint16_t kNeIdFlag = 0x8000;  // an NE type or name id is a number, not a string
constexpr std::uint16_t kNeutralLanguage = 0;
constexpr std::uint16_t kEnglishUs = 0x409;

// The colour depth a directory entry gives: planes x bits, or, from writers that fill in
// only the colour count, the depth of that many colours.
int EntryDepth(int colours, int planes, int bits) {
  // Both come from the file as 16-bit numbers: their product can pass the range of int.
  if (bits > 0)
    return int(std::min<std::int64_t>(std::int64_t(bits) * std::max(planes, 1), 0x7FFFFFFF));
  if (colours == 2) return 1;
  if (colours > 0 && colours <= 16) return 4;
  return 8;
}

IconEntry EntryFromDirectory(Bytes e, Bytes data) {
  return {e[0] ? e[0] : 256, e[1] ? e[1] : 256, EntryDepth(e[2], Le16(e, 4), Le16(e, 6)), data};
}

using ImageById = std::function<std::optional<Bytes>(std::uint16_t id)>;

// A group icon resource: a 6-byte head and 14-byte entries that name their image by id.
std::vector<IconEntry> ReadGroupDirectory(Bytes group, const ImageById& image) {
  std::vector<IconEntry> entries;
  const auto head = Slice(group, 0, 6);
  if (!head) return entries;
  const std::uint16_t count = Le16(*head, 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto e = Slice(group, 6 + 14 * std::uint64_t(i), 14);
    if (!e) break;
    if (const auto data = image(Le16(*e, 12))) entries.push_back(EntryFromDirectory(*e, *data));
  }
  return entries;
}

// Ids in ascending order with what they lead to, for lookups that stay fast however many
// images a hostile group names.
template <typename T>
class IdIndex {
 public:
  void Add(std::uint16_t id, T value) { items_.emplace_back(id, std::move(value)); }
  void Seal() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  const T* Find(std::uint16_t id) const {
    const auto it =
        std::lower_bound(items_.begin(), items_.end(), id,
                         [](const auto& item, std::uint16_t key) { return item.first < key; });
    return it != items_.end() && it->first == id ? &it->second : nullptr;
  }

 private:
  std::vector<std::pair<std::uint16_t, T>> items_;
};

// ---- PE32 and PE32+ ----

std::optional<std::uint32_t> NewHeaderOffset(Bytes file) {
  const auto dos = Slice(file, 0, 64);
  if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z') return std::nullopt;
  return Le32(*dos, 0x3C);
}

struct Section {
  std::uint32_t address, rawSize, rawOffset;
};

// The resource tree: a root directory of types, each a directory of names, each a
// directory of languages whose entries lead to data entries (RVA, size). Offsets inside
// the tree count from its start; subdirectory entries have the top bit set.
class PeModule : public IconContainer {
 public:
  PeModule(Bytes file, std::vector<Section> sections, Bytes tree)
      : file_(file), sections_(std::move(sections)), tree_(tree) {
    groups_ = TypeEntries(kGroupIconType);
  }

  int GroupCount() const override { return int(groups_.size() / 8); }

  std::vector<IconEntry> Group(int index) const override {
    if (index < 0 || index >= GroupCount()) return {};
    std::uint16_t language = kNeutralLanguage;
    const auto group = Resource(Le32(groups_, 8 * std::size_t(index) + 4), std::nullopt, &language);
    if (!group) return {};
    IdIndex<std::uint32_t> images;
    const Bytes icons = TypeEntries(kIconType);
    for (std::size_t at = 0; at + 8 <= icons.size(); at += 8) {
      const std::uint32_t name = Le32(icons, at);
      if (name <= 0xFFFF) images.Add(std::uint16_t(name), Le32(icons, at + 4));
    }
    images.Seal();
    return ReadGroupDirectory(*group, [&](std::uint16_t id) -> std::optional<Bytes> {
      const std::uint32_t* target = images.Find(id);
      return target ? Resource(*target, language, nullptr) : std::nullopt;
    });
  }

 private:
  // The 8-byte entries of the directory at `offset`.
  std::optional<Bytes> Directory(std::uint32_t offset) const {
    const auto head = Slice(tree_, offset, 16);
    if (!head) return std::nullopt;
    return Slice(tree_, std::uint64_t(offset) + 16,
                 (std::uint64_t(Le16(*head, 12)) + Le16(*head, 14)) * 8);
  }

  static bool IsDirectory(std::uint32_t target) { return target & 0x80000000u; }
  static std::uint32_t OffsetOf(std::uint32_t target) { return target & 0x7FFFFFFFu; }

  Bytes TypeEntries(std::uint16_t type) const {
    const auto root = Directory(0);
    if (!root) return {};
    for (std::size_t at = 0; at + 8 <= root->size(); at += 8) {
      const std::uint32_t target = Le32(*root, at + 4);
      if (Le32(*root, at) == type && IsDirectory(target))
        return Directory(OffsetOf(target)).value_or(Bytes{});
    }
    return {};
  }

  // The data of a name entry's target, in the wanted language if it has it, else the
  // neutral one, else US English, else the first. The language taken goes to *taken.
  std::optional<Bytes> Resource(std::uint32_t nameTarget, std::optional<std::uint16_t> wanted,
                                std::uint16_t* taken) const {
    if (!IsDirectory(nameTarget)) return std::nullopt;
    const auto languages = Directory(OffsetOf(nameTarget));
    if (!languages) return std::nullopt;
    std::optional<std::pair<int, std::size_t>> best;  // (rank, entry position)
    for (std::size_t at = 0; at + 8 <= languages->size(); at += 8) {
      if (IsDirectory(Le32(*languages, at + 4))) continue;
      const std::uint32_t language = Le32(*languages, at);
      const int rank = wanted && language == *wanted  ? 0
                       : language == kNeutralLanguage ? 1
                       : language == kEnglishUs       ? 2
                                                      : 3;
      if (!best || rank < best->first) best = std::pair(rank, at);
    }
    if (!best) return std::nullopt;
    if (taken) *taken = std::uint16_t(Le32(*languages, best->second));
    const auto data = Slice(tree_, Le32(*languages, best->second + 4), 16);
    if (!data) return std::nullopt;
    return Mapped(Le32(*data, 0), Le32(*data, 4));
  }

  // The file bytes that a loaded module would hold at [address, address + size).
  std::optional<Bytes> Mapped(std::uint32_t address, std::uint32_t size) const {
    for (const Section& s : sections_) {
      if (address < s.address) continue;
      const std::uint64_t delta = address - s.address;
      if (delta < s.rawSize && size <= s.rawSize - delta)
        return Slice(file_, s.rawOffset + delta, size);
    }
    return std::nullopt;
  }

  Bytes file_;
  std::vector<Section> sections_;
  Bytes tree_;
  Bytes groups_;
};

// ---- NE modules and icon libraries ----

// The resource table: an alignment shift, then type blocks (type id, count, 4 reserved
// bytes, count 12-byte name entries) up to a zero type id. A name entry gives the
// resource's offset and length in units of 1 << shift, and its id.
class NeModule : public IconContainer {
 public:
  NeModule(Bytes file, Bytes table) : file_(file) {
    const auto head = Slice(table, 0, 2);
    if (!head || Le16(*head, 0) > 30) return;
    shift_ = Le16(*head, 0);
    for (std::uint64_t at = 2;;) {
      const auto block = Slice(table, at, 8);
      if (!block || Le16(*block, 0) == 0) break;
      const std::uint16_t type = Le16(*block, 0);
      const auto names = Slice(table, at + 8, std::uint64_t(Le16(*block, 2)) * 12);
      if (!names) break;
      for (std::size_t n = 0; n < names->size(); n += 12) {
        const Bytes name = names->subspan(n, 12);
        if (type == (kNeIdFlag | kGroupIconType)) groups_.push_back(name);
        if (type == (kNeIdFlag | kIconType)) icons_.Add(Le16(name, 6), name);
      }
      at += 8 + names->size();
    }
    icons_.Seal();
  }

  int GroupCount() const override { return int(groups_.size()); }

  std::vector<IconEntry> Group(int index) const override {
    if (index < 0 || index >= GroupCount()) return {};
    const auto group = Data(groups_[std::size_t(index)]);
    if (!group) return {};
    return ReadGroupDirectory(*group, [&](std::uint16_t id) -> std::optional<Bytes> {
      const Bytes* name = icons_.Find(std::uint16_t(kNeIdFlag | id));
      return name ? Data(*name) : std::nullopt;
    });
  }

 private:
  // A resource's bytes; the last one of a file may end in padding the file does not hold.
  std::optional<Bytes> Data(Bytes name) const {
    const auto rest = Tail(file_, std::uint64_t(Le16(name, 0)) << shift_);
    if (!rest) return std::nullopt;
    const std::uint64_t length = std::uint64_t(Le16(name, 2)) << shift_;
    return rest->first(std::size_t(std::min<std::uint64_t>(length, rest->size())));
  }

  Bytes file_;
  int shift_ = 0;
  std::vector<Bytes> groups_;
  IdIndex<Bytes> icons_;
};

// ---- icon files ----

// A 6-byte head (0, type 1, count) and 16-byte entries that give each image's size and
// file offset.
class IconFile : public IconContainer {
 public:
  IconFile(Bytes file, Bytes directory) : file_(file), directory_(directory) {}

  int GroupCount() const override { return 1; }

  std::vector<IconEntry> Group(int index) const override {
    std::vector<IconEntry> entries;
    if (index != 0) return entries;
    for (std::size_t at = 0; at + 16 <= directory_.size(); at += 16) {
      const Bytes e = directory_.subspan(at, 16);
      // Writers often get the size a little wrong at the end of the file: take what is there.
      const auto rest = Tail(file_, Le32(e, 12));
      if (!rest || rest->empty()) continue;
      entries.push_back(
          EntryFromDirectory(e, rest->first(std::min<std::size_t>(Le32(e, 8), rest->size()))));
    }
    return entries;
  }

 private:
  Bytes file_;
  Bytes directory_;
};

}  // namespace

std::unique_ptr<IconContainer> OpenPeModule(Bytes file) {
  const auto at = NewHeaderOffset(file);
  if (!at) return nullptr;
  const auto pe = Slice(file, *at, 24);
  if (!pe || Le32(*pe, 0) != 0x00004550) return nullptr;  // "PE\0\0"
  const std::uint16_t sectionCount = Le16(*pe, 6);
  const std::uint16_t optionalSize = Le16(*pe, 20);
  const auto optional = Slice(file, std::uint64_t(*at) + 24, optionalSize);
  if (!optional || optionalSize < 2) return nullptr;
  const std::uint16_t magic = Le16(*optional, 0);
  if (magic != 0x10B && magic != 0x20B) return nullptr;
  const std::size_t countAt = magic == 0x10B ? 92 : 108;  // then the data directories
  const std::size_t resourceAt = countAt + 4 + 2 * 8;     // the third one
  const auto table =
      Slice(file, std::uint64_t(*at) + 24 + optionalSize, std::uint64_t(sectionCount) * 40);
  if (!table) return nullptr;
  std::vector<Section> sections;
  for (std::size_t s = 0; s < table->size(); s += 40)
    sections.push_back({Le32(*table, s + 12), Le32(*table, s + 16), Le32(*table, s + 20)});

  Bytes tree;
  if (optionalSize >= resourceAt + 8 && Le32(*optional, countAt) > 2) {
    const std::uint32_t address = Le32(*optional, resourceAt);
    for (const Section& s : sections) {
      if (address == 0 || address < s.address || address - s.address >= s.rawSize) continue;
      const auto rest = Tail(file, std::uint64_t(s.rawOffset) + (address - s.address));
      if (rest)
        tree = rest->first(std::min<std::size_t>(rest->size(), s.rawSize - (address - s.address)));
      break;
    }
  }
  return std::make_unique<PeModule>(file, std::move(sections), tree);
}

std::unique_ptr<IconContainer> OpenNeModule(Bytes file) {
  const auto at = NewHeaderOffset(file);
  if (!at) return nullptr;
  const auto ne = Slice(file, *at, 0x40);
  if (!ne || (*ne)[0] != 'N' || (*ne)[1] != 'E') return nullptr;
  const std::uint16_t tableAt = Le16(*ne, 0x24);
  const std::uint16_t residentNamesAt = Le16(*ne, 0x26);
  // The resident name table follows the resource table; where they meet there are no resources.
  Bytes table;
  if (tableAt != residentNamesAt)
    table = Tail(file, std::uint64_t(*at) + tableAt).value_or(Bytes{});
  return std::make_unique<NeModule>(file, table);
}

std::unique_ptr<IconContainer> OpenIconFile(Bytes file) {
  const auto head = Slice(file, 0, 6);
  if (!head || Le16(*head, 0) != 0 || Le16(*head, 2) != 1 || Le16(*head, 4) == 0) return nullptr;
  const auto directory = Slice(file, 6, std::uint64_t(Le16(*head, 4)) * 16);
  if (!directory) return nullptr;
  return std::make_unique<IconFile>(file, *directory);
}

std::unique_ptr<IconContainer> OpenIconContainer(Bytes file) {
  if (NewHeaderOffset(file)) {
    if (auto pe = OpenPeModule(file)) return pe;
    return OpenNeModule(file);
  }
  return OpenIconFile(file);
}

}  // namespace icons
