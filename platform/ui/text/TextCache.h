// Rendered texts kept for reuse, the least recently used dropped first once their pixels
// exceed the budget. Entries are shared, so a text still in use outlives its eviction.
// Main thread only.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "ui/text/TextRasterizer.h"

namespace platform {

class TextCache {
  public:
    static constexpr std::size_t kDefaultBudgetBytes = 32u * 1024u * 1024u;
    // Counted on top of each entry's pixels, so that even empty texts cannot pile up unbounded.
    static constexpr std::size_t kEntryOverheadBytes = 256;

    explicit TextCache(TextRasterizer& rasterizer, std::size_t budgetBytes = kDefaultBudgetBytes);

    // The rendered text, from the cache when an equal request was rendered before. A text
    // larger than the whole budget is rendered and returned but not kept.
    std::shared_ptr<const RenderedText> Get(const TextRequest& request);

    // The bytes an entry counts against the budget.
    static std::size_t CostOf(const RenderedText& text);

    void SetBudget(std::size_t bytes);
    void Clear();

    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return index_.size(); }
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }
    std::uint64_t evictions() const { return evictions_; }
    double HitRate() const;

  private:
    std::shared_ptr<const RenderedText> Find(const TextRequest& key);
    struct Entry {
        TextRequest request;
        std::shared_ptr<const RenderedText> text;
        std::size_t cost;
    };

    void EvictToBudget();

    TextRasterizer& rasterizer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<TextRequest, std::list<Entry>::iterator, TextRequestHash> index_;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
    std::uint64_t evictions_ = 0;
};

}  // namespace platform
