#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace velmora {

/// A counted reference: its copies share one object, and the last of them to go deletes it.
/// The large objects of a computation travel from stage to stage in these.
template <class T>
class CRef {
public:
  CRef() = default;

  /// Takes ownership of `owned`, which may be null.
  explicit CRef(T* owned) {
    std::unique_ptr<T> guard(owned);
    counter = new int(1);
    object = guard.release();
  }

  CRef(const CRef& other) noexcept : object(other.object), counter(other.counter) {
    if (counter) ++*counter;
  }

  CRef(CRef&& other) noexcept
      : object(std::exchange(other.object, nullptr)),
        counter(std::exchange(other.counter, nullptr)) {}

  CRef& operator=(CRef other) noexcept {
    std::swap(object, other.object);
    std::swap(counter, other.counter);
    return *this;
  }

  // Inlined for two copies side by side, this makes GCC 12 see a use after free that cannot happen.
  [[gnu::noinline]] ~CRef() {
    if (!counter || --*counter != 0) return;
    delete counter;
    delete object;
  }

  T& operator()() const {
    if (!object) throw std::domain_error("CRef::operator() : null reference");
    return *object;
  }

private:
  T* object = nullptr;
  int* counter = nullptr;
};

template <class T, class... Arguments>
CRef<T> makeCRef(Arguments&&... arguments) {
  return CRef<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace velmora
