/*
 * Measures a segment by its pictures, and draws templates from a weighted pool.
 */
#include "games/arcade/runner/segment.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/image.h"

namespace Runner {

void Segment::CalculateLength() {
  const std::vector<Image*> pictures = node().GetAllInChildren<Image>();
  length = 0;
  if (pictures.empty()) return;

  Rect all = pictures.front()->Bounds();
  for (const Image* picture : pictures) {
    all = all.Including(picture->Bounds().min).Including(picture->Bounds().max);
  }
  length = all.Width();
  const Vec3 shift{all.min.x - node().Position().x, 0};
  // With the origin at 10 and pictures from 12 to 20, the length is 8 and each child moves 2 left.
  for (Node* child : node().Children()) child->SetPosition(child->Position() - shift);
}

const Template& SegmentsChances::GetSegment() const {
  // An empty pool gives index 0, at which `at` throws.
  return prefabs.at(IndexFor(Random::Float(0, 1)));
}

size_t SegmentsChances::IndexFor(float draw) const {
  float sum = 0;
  for (size_t i = 0; i < chances.size(); ++i) {
    sum += chances[i];
    // With chances 0.25 and 0.75, a draw of exactly 0.25 picks the second.
    if (draw < sum) return i;
  }
  Log::Warning("THIS SHIET DOSNT WORK");
  return 0;
}

}  // namespace Runner
