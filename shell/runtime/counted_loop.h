#pragma once

namespace toolbox {

// A counted loop whose start, end and step are evaluated once:
//
//   for (double i : CountedLoop(3, SquareRoot(n), 2)) { ... }
//
// The body runs while the counter is <= end (>= end for a negative step);
// the counter then grows by step. `break` leaves the loop early.
class CountedLoop {
 public:
  CountedLoop(double start, double end, double step = 1) : start_(start), end_(end), step_(step) {}

  struct End {};
  class Iterator {
   public:
    Iterator(double value, double end, double step) : value_(value), end_(end), step_(step) {}
    double operator*() const { return value_; }
    Iterator& operator++() {
      value_ += step_;
      return *this;
    }
    bool operator!=(End) const { return step_ >= 0 ? value_ <= end_ : value_ >= end_; }

   private:
    double value_, end_, step_;
  };

  Iterator begin() const { return {start_, end_, step_}; }
  End end() const { return {}; }

 private:
  double start_, end_, step_;
};

}  // namespace toolbox
