/*
 * Lists and unpacks zip archives through libzip. The constructor opens the archive and copies the
 * details of every entry, and Read later uses an entry's index to stream its bytes in chunks.
 * Failures of libzip become IOError.
 */
#include "foundation/zip/zip_archive.h"

#include <array>

#include <zip.h>

#include "foundation/io_utils.h"

namespace VostDigital::TavioStudio {

ZipArchive::ZipArchive(const std::string& path) : archive_(nullptr, zip_discard) {
  int code = 0;
  // The archive is only read, so zip_discard closes it without writing anything, also when the
  // constructor throws below.
  archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
  if (!archive_) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message is copied because zip_error_fini frees what it points to.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw IOError(reason);
  }

  for (zip_int64_t i = 0, count = zip_get_num_entries(archive_.get(), 0); i < count; ++i) {
    zip_stat_t stat;
    // Takes the name's bytes as they are stored, without a conversion by libzip.
    if (zip_stat_index(archive_.get(), i, ZIP_FL_ENC_RAW, &stat) != 0) {
      throw IOError(zip_strerror(archive_.get()));
    }
    entries_.push_back({stat.name, stat.index, stat.size, stat.comp_size});
  }
}

void ZipArchive::Read(const ZipEntry& entry,
                      const std::function<void(std::string_view)>& take) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive_.get(), entry.index, 0), zip_fclose);
  if (!file) throw IOError(zip_strerror(archive_.get()));

  std::array<char, kChunkSize> buffer{};
  std::uint64_t total = 0;
  // Zero means the end of the entry and stops the loop, while a negative count is an error.
  while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
    if (count < 0) throw IOError(zip_file_strerror(file.get()));
    total += count;
    // Checked before the chunk is handed over, so `take` gets no more bytes than the entry
    // declares.
    if (total > entry.size) throw IOError("An entry is larger than it says.");
    take({buffer.data(), static_cast<std::size_t>(count)});
  }
  if (total < entry.size) throw IOError("An entry is smaller than it says.");
}

}  // namespace VostDigital::TavioStudio
