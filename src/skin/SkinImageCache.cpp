#include "skin/SkinImageCache.h"

#include <sys/stat.h>

namespace corvane {

SkinImageCache& SkinImageCache::Instance() {
  static SkinImageCache cache;
  return cache;
}

std::shared_ptr<const SkinPicture> SkinImageCache::File(const std::filesystem::path& file) {
  // One stat for size and time together: the windows ask for the same few files hundreds
  // of times while they are built, and this check is on the way to the first frame.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  const std::int64_t timeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  return Open(QString::fromStdString(file.string()), "f:" + file.string(), static_cast<std::uintmax_t>(st.st_size),
              timeNs);
}

std::shared_ptr<const SkinPicture> SkinImageCache::Resource(const QString& resource) {
  return Open(resource, "r:" + resource.toStdString(), 0, {});
}

std::size_t SkinImageCache::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::shared_ptr<const SkinPicture> SkinImageCache::Open(const QString& name, const std::string& key,
                                                        std::uintmax_t size, std::int64_t timeNs) {
  // Held while the file is read, so two threads asking for one file share one decode.
  // Never held while pixels are waited for: the decode thread does not take it.
  std::lock_guard lock(mutex_);
  if (const auto it = entries_.find(key); it != entries_.end()) {
    const Entry& e = it->second;
    if (e.size == size && e.timeNs == timeNs && !e.picture->Failed()) return e.picture;
    entries_.erase(it);
  }
  DropUnused();
  auto picture = SkinPicture::Open(name, SkinPicture::Finish::Premultiplied);
  if (!picture) return nullptr;
  picture->DecodeInBackground();
  entries_.emplace(key, Entry{size, timeNs, picture});
  return picture;
}

void SkinImageCache::DropUnused() {
  // Only the cache holds the picture: no slot shows it. The decode thread holds the
  // pixels, not the picture, so a decode under way does not keep it.
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->second.picture.use_count() == 1 ? entries_.erase(it) : std::next(it);
}

}  // namespace corvane
