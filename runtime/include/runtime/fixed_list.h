// A list of constant table rows held by value, so that a table shape can be
// written once as a constexpr function and used for many members.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace runtime {

template <class T, std::size_t N>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) push(item);
  }

  constexpr void push(const T& item) {
    // In a constant table this fails the build: raise the capacity.
    if (count_ == N) throw std::length_error("table row has too many entries");
    items_[count_++] = item;
  }

  constexpr std::size_t size() const { return count_; }
  constexpr bool empty() const { return count_ == 0; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + count_; }
  constexpr T* begin() { return items_.data(); }
  constexpr T* end() { return items_.data() + count_; }
  constexpr const T& operator[](std::size_t i) const { return items_[i]; }
  constexpr T& operator[](std::size_t i) { return items_[i]; }

 private:
  std::array<T, N> items_{};
  std::size_t count_ = 0;
};

}  // namespace runtime
