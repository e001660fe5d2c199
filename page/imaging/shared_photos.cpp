/*
 * Shares decoded photo files among callers and threads. `LoadWorking` and `Reopen` stamp the file,
 * build a key from the stamp and the decode settings, and go to the single `Cache`, where the
 * first to ask decodes and the others wait for its result. Each lookup ends with a trim, which
 * does nothing while a `Hold` lives. One mutex guards the cache's state and is not held while a
 * file is decoded or measured.
 */
#include "page/imaging/shared_photos.h"

#include <tessarine/foundation/preferences.h>

#include "page/imaging/photo_decode.h"
#include "platform/system/file_stamp.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace tessarine::photos {

namespace {

// Photos that nobody holds any more are kept up to this much, the most recent first, so that a
// file loaded again soon after is not decoded again.
constexpr std::size_t kSpareBytes = std::size_t{64} << 20;

// The sizes of this many files are remembered; then they are forgotten all at once.
constexpr std::size_t kKnownSizes = 4096;

struct Entry {
    std::shared_future<PixelBuffer> pixels;
    std::uint64_t lastUse = 0;
};

class Cache {
public:
    static Cache& Instance() {
        static Cache cache;
        return cache;
    }

    template <typename Decode>
    PixelBuffer Get(const std::string& key, const FileStamp& stamp, const CString& path,
                    Decode decode) {
        std::promise<PixelBuffer> promise;
        std::shared_future<PixelBuffer> pixels;
        bool mine = false;
        {
            const std::lock_guard lock(m_mutex);
            // Whoever adds the key has to decode and fulfil the promise; a thread that finds it,
            // ready or not, only waits on the future.
            auto [entry, added] = m_entries.try_emplace(key);
            if (added) {
                entry->second.pixels = promise.get_future().share();
                mine = true;
            }
            entry->second.lastUse = ++m_clock;
            pixels = entry->second.pixels;
            ++(mine ? m_lookups.decoded : m_lookups.found);
        }
        if (mine) {
            PixelBuffer decoded;
            try {
                decoded = decode();
            } catch (const std::bad_alloc&) {
                // Running out of memory gives an empty photo, so that the promise is still
                // fulfilled and waiting threads get a value, not an exception.
                decoded = {};
            }
            // A file written while it was read is not known by the stamp taken before.
            if (StampOfFile(path) != stamp || decoded.IsEmpty()) {
                const std::lock_guard lock(m_mutex);
                // Erased before the promise is set: `Clear` and `Trim` leave pending entries
                // alone, so this can only be the thread's own entry, not a newer one under the
                // same key. Threads already waiting still get the result.
                m_entries.erase(key);
            }
            promise.set_value(std::move(decoded));
        }
        PixelBuffer result = pixels.get();
        Trim();
        return result;
    }

    /// `UprightSizeOf` the file, remembered for as long as its stamp is the same.
    std::optional<CSize> UprightSize(const std::string& key, const CString& path, bool upright) {
        {
            const std::lock_guard lock(m_mutex);
            if (const auto known = m_sizes.find(key); known != m_sizes.end()) {
                return known->second;
            }
        }
        const std::optional<CSize> size = UprightSizeOf(path, upright);
        const std::lock_guard lock(m_mutex);
        if (m_sizes.size() >= kKnownSizes) {
            m_sizes.clear();
        }
        // A size that could not be read is remembered too. If two threads measured at once,
        // `emplace` keeps the first answer.
        m_sizes.emplace(key, size);
        return size;
    }

    void Hold() {
        const std::lock_guard lock(m_mutex);
        ++m_holds;
    }

    void Release() {
        {
            const std::lock_guard lock(m_mutex);
            --m_holds;
        }
        // Called outside the block above, since `Trim` takes the same mutex, which is not
        // recursive.
        Trim();
    }

    Lookups Counted() {
        const std::lock_guard lock(m_mutex);
        return m_lookups;
    }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_entries, [](const auto& entry) { return IsReady(entry.second); });
        m_sizes.clear();
    }

private:
    static bool IsReady(const Entry& entry) {
        // A zero wait only asks. `Trim` needs the answer before it calls `get`, which would block
        // on a pending decode with the mutex held, while that decode may need the mutex to finish.
        return entry.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// Drops the photos that only the cache holds, beyond the spare bytes, oldest first.
    void Trim() {
        const std::lock_guard lock(m_mutex);
        if (m_holds > 0) {
            return;
        }
        std::vector<std::pair<std::uint64_t, std::string>> unused;
        for (const auto& [key, entry] : m_entries) {
            if (IsReady(entry) && !entry.pixels.get().IsShared()) {
                unused.emplace_back(entry.lastUse, key);
            }
        }
        std::sort(unused.begin(), unused.end(), std::greater<>());
        std::size_t kept = 0;
        for (const auto& [lastUse, key] : unused) {
            const PixelBuffer& pixels = m_entries.at(key).pixels.get();
            // The bytes of a dropped photo stay in the sum, so everything older goes too. With
            // three unused photos of 30 MiB, the third brings the sum to 90 and is erased; a lone
            // one of 70 MiB is not kept at all.
            kept += sizeof(RGBQUAD) * pixels.Pixels().size();
            if (kept > kSpareBytes) {
                m_entries.erase(key);
            }
        }
    }

    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
    std::map<std::string, std::optional<CSize>> m_sizes;
    std::uint64_t m_clock = 0;
    int m_holds = 0;
    Lookups m_lookups;
};

std::string KeyOf(const FileStamp& stamp, const char* kind, std::initializer_list<long> values) {
    // With the stamp in the key, a changed file misses and its old entry is left for `Trim`. The
    // kind separates keys with the same numbers, and the bars keep 1 and 23 apart from 12 and 3.
    std::string key = stamp.file;
    for (const std::uint64_t part :
         {stamp.device, stamp.inode, stamp.bytes, static_cast<std::uint64_t>(stamp.modified),
          static_cast<std::uint64_t>(stamp.changed)}) {
        key += '|' + std::to_string(part);
    }
    key += '|';
    key += kind;
    for (const long value : values) {
        key += '|' + std::to_string(value);
    }
    return key;
}

}  // namespace

PixelBuffer LoadWorking(const CString& path, const CRect& limit) {
    const std::optional<FileStamp> stamp = StampOfFile(path);
    if (!stamp) {
        return {};
    }
    // Read once, so that the key and the decode agree even if the preference changes meanwhile.
    const bool upright = Preferences::m_bAutoRotatePhoto;
    const std::string key = KeyOf(*stamp, "working", {limit.Width(), limit.Height(), upright});
    return Cache::Instance().Get(key, *stamp, path,
                                 [&] { return DecodeWorking(path, limit, upright); });
}

PixelBuffer Reopen(const CString& path, int angle, CSize needed) {
    const std::optional<FileStamp> stamp = StampOfFile(path);
    if (!stamp) {
        return {};
    }
    const bool upright = Preferences::m_bAutoRotatePhoto;
    // Sizes needed that decode at the same eighths share one decode.
    const std::optional<CSize> size =
        Cache::Instance().UprightSize(KeyOf(*stamp, "size", {upright}), path, upright);
    // The key carries the eighths in place of `needed`, with 0 when the size could not be read.
    const int eighths = size ? ReopenedEighths(*size, angle, needed) : 0;
    const std::string key = KeyOf(*stamp, "reopened", {angle, eighths, upright});
    return Cache::Instance().Get(key, *stamp, path,
                                 [&] { return DecodeReopened(path, upright, angle, needed); });
}

void Prefetch(std::span<const Request> requests) {
    // A repeated request would only block a thread waiting for its twin. The pointers refer into
    // `requests`, which has to stay valid until the decoding ends.
    std::vector<const Request*> distinct;
    for (const Request& request : requests) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const Request* other) {
            return other->kind == request.kind && other->path == request.path &&
                   other->limit.Size() == request.limit.Size() && other->angle == request.angle &&
                   other->needed == request.needed;
        });
        if (!seen) {
            distinct.push_back(&request);
        }
    }
    // Keeps the first photos from being trimmed while the rest decode. It ends with this function,
    // so a caller that wants them all kept needs a `Hold` of its own.
    const photos::Hold hold;
    ParallelFor(distinct.size(), [&](std::size_t i) {
        const Request& request = *distinct[i];
        if (request.kind == Request::Kind::Working) {
            LoadWorking(request.path, request.limit);
        } else {
            Reopen(request.path, request.angle, request.needed);
        }
    });
}

Hold::Hold() {
    Cache::Instance().Hold();
}

Hold::~Hold() {
    Cache::Instance().Release();
}

void Clear() {
    Cache::Instance().Clear();
}

Lookups CountLookups() {
    return Cache::Instance().Counted();
}

}  // namespace tessarine::photos
