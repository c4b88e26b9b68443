#pragma once

#include <memory>
#include <zip.h>

// libzip handles that close themselves. An archive opened for reading is discarded, never
// written back.
namespace ZipHandles {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

}  // namespace ZipHandles
