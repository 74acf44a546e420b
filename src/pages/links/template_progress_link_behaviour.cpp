/*
 * Compares a comma-separated list of node ids with the progress records, and raises the visited
 * fraction, the latest date and whether the list is complete. Evaluate stores its results before
 * it raises events, while ReportProgress counts anew from the current records.
 */
#include "pages/links/template_progress_link_behaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/reflection/reflect.h"
#include "records/progress/progress_manager.h"

namespace VostDigital::TavioStudio {
namespace {

struct Visits {
  // A node that is listed twice is visited once.
  int listed = 0, visited = 0;
  DateTime latest;

  float fraction() const { return listed == 0 ? 0 : static_cast<float>(visited) / listed; }
};

Visits VisitsOf(std::string_view nodeIds) {
  // With "4,5,6,7" and records for 4 and 6, listed is 4, visited is 2 and the fraction is 0.5.
  Visits visits;
  std::unordered_set<std::uint64_t> unseen;
  for (const std::string_view piece : Split(nodeIds, ',')) {
    // A piece that is no number does not count as listed.
    if (const auto id = ParseInteger<std::uint64_t>(piece)) {
      unseen.insert(*id);
      ++visits.listed;
    }
  }
  for (const ProgressNodeItem& item : ProgressManager::progressNodeCollection().collection) {
    // Erasing makes a second record of the same node fail here, so it adds neither a visit nor a
    // date.
    if (unseen.erase(item.pageNodeId) == 0) continue;
    ++visits.visited;
    const DateTime updated = item.lastUpdatedAsDateTime();
    // The local date stands in where a record has no update date.
    visits.latest =
        std::max(visits.latest, updated == DateTime() ? item.localDateAsDateTime() : updated);
  }
  return visits;
}

}  // namespace

REFLECT(TemplateProgressLinkBehaviour) {
  REFLECT_PROPERTY(progressLink, setProgressLink);
  REFLECT_FIELD(OnProgressCalculated);
  REFLECT_FIELD(OnProgressComplete);
  REFLECT_FIELD(OnProgressNotComplete);
  REFLECT_FIELD(OnLastUpdatedCalculated);
}

void TemplateProgressLinkBehaviour::Evaluate() {
  const Visits visits = VisitsOf(boundText());
  progress_ = visits.fraction();
  lastUpdated_ = visits.latest;
  OnProgressCalculated.Invoke(progress_);
  OnLastUpdatedCalculated.Invoke(lastUpdated_);
  ReportCompletion(progress_);
  Log::Debug("Progress: {} / {} ({})", visits.visited, visits.listed, boundText());
}

void TemplateProgressLinkBehaviour::ReportProgress() const {
  const float fraction = VisitsOf(boundText()).fraction();
  Log::Message("{}", FormatGeneral(fraction));
  OnProgressCalculated.Invoke(fraction);
  ReportCompletion(fraction);
}

// An empty list has the fraction 0 and so is reported as not complete.
void TemplateProgressLinkBehaviour::ReportCompletion(float fraction) const {
  (std::abs(fraction - 1) < 1e-6f ? OnProgressComplete : OnProgressNotComplete).Invoke();
}

}  // namespace VostDigital::TavioStudio
