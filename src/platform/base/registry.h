#pragma once

#include <vector>

/// Deriving from Registered<T> lists an object for as long as it lives.
template <class T>
class Registered {
 public:
  /// Every T in order of creation, whether it is active or not.
  static std::vector<T*> All() {
    std::vector<T*> all;
    for (Registered* entry : List()) all.push_back(static_cast<T*>(entry));
    return all;
  }

 protected:
  Registered() { List().push_back(this); }
  ~Registered() { std::erase(List(), this); }

 private:
  static std::vector<Registered*>& List() {
    static auto& list = *new std::vector<Registered*>;  // Outlives every static that holds a T.
    return list;
  }
};
