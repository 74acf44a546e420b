/*
 * Turns a node id into grades by building a tree of the node and its weighted parts, whose leaves
 * are activities with their last attempts. Setting a link clears the ready flag; the base class
 * later calls Evaluate, which builds the tree, folds it into the stored values and raises the
 * events. The three list getters build a fresh tree from the stored node id at each call, so they
 * do not read those values and do not check isReady().
 */
#include "pages/links/template_activity_link_behaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/reflection/reflect.h"
#include "records/activities/activity_manager.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

// A node, with the nodes that its grade is made of.
struct GradeTree {
  // Null for a node without one.
  std::shared_ptr<PageData> page;
  std::shared_ptr<ActivityAnswer> attempt;
  float weight = 1;
  std::vector<GradeTree> parts;

  static GradeTree Of(std::uint64_t nodeId) {
    std::unordered_set<std::uint64_t> above;
    return Of(nodeId, above);
  }

  bool isActivity() const { return page && page->kind() == PageKind::Activity; }
  float attemptGrade() const { return attempt ? attempt->grade : 0; }

  // `unattempted` is the grade of an activity without an attempt. Not a number leaves it out.
  float Grade(float unattempted) const {
    if (isActivity()) return attempt ? attempt->grade : unattempted;
    // The weighted mean of the parts, worked out from the leaves up. With an attempt graded 80 at
    // weight 1 and an unattempted activity at weight 3, passing 0 gives 80 / 4 = 20, and passing
    // not a number gives 80 / 1 = 80.
    float total = 0, weights = 0;
    for (const GradeTree& part : parts) {
      const float grade = part.Grade(unattempted);
      if (std::isnan(grade)) continue;
      total += grade * part.weight;
      weights += part.weight;
    }
    // A node without parts has no weights, and the test avoids dividing by zero.
    return weights > 0 ? total / weights : 0;
  }

  template <class Visit>
  void ForEachActivity(const Visit& visit, int depth = 0) const {
    if (isActivity()) visit(*this, depth);
    for (const GradeTree& part : parts) part.ForEachActivity(visit, depth + 1);
  }

 private:
  // An entry that leads back to a node above it is skipped.
  static GradeTree Of(std::uint64_t nodeId, std::unordered_set<std::uint64_t>& above) {
    const AppState* app = AppState::instance();
    GradeTree tree{.page = app ? app->FindPageByNode(nodeId) : nullptr};
    if (tree.isActivity()) tree.attempt = ActivityManager::GetLastAttemptActivity(nodeId);
    if (!tree.page || tree.isActivity()) return tree;

    // The set holds only the path from the root to this node, since the id is taken out again
    // below. So a node may count under two parents, while with 1 listing 2 and 2 listing 1 the
    // inner 1 is skipped.
    above.insert(nodeId);
    for (const std::string_view entry : Split(tree.page->pageNode->activityNodes, ',')) {
      const std::vector<std::string_view> pieces = Split(entry, ':');
      const auto partId = ParseInteger<std::uint64_t>(pieces.front());
      if (!partId || above.contains(*partId)) continue;
      GradeTree& part = tree.parts.emplace_back(Of(*partId, above));
      // The entries "12:2.5,13" give node 12 the weight 2.5 and node 13 the weight 1, which an
      // unreadable weight becomes too.
      if (pieces.size() > 1) part.weight = ParseFloat(pieces[1]).value_or(1);
    }
    above.erase(nodeId);
    return tree;
  }
};

}  // namespace

REFLECT(TemplateActivityLinkBehaviour) {
  REFLECT_PROPERTY(activityLink, setActivityLink);
  REFLECT_FIELD(OnReady);
  REFLECT_FIELD(OnAbsoluteGradeCalculated);
  REFLECT_FIELD(OnRelativeGradeCalculated);
  REFLECT_FIELD(OnTotalPointsCalculated);
  REFLECT_FIELD(OnAbsolutePointsCalculated);
  REFLECT_FIELD(OnLastDateFinishedCalculated);
}

void TemplateActivityLinkBehaviour::setActivityLink(const ActivityLink& link) {
  // Cleared at once, because the evaluation comes later and the getters keep the former link's
  // grades until then.
  isReady_ = false;
  activityNodeId_ = 0;
  setBoundText(link);
}

void TemplateActivityLinkBehaviour::Evaluate() {
  const auto nodeId = ParseBoundId<std::uint64_t>(boundText(), "node id from activity link", *this);
  if (!nodeId) return;
  activityNodeId_ = *nodeId;
  if (!AppState::instance()) {
    Log::Write(LogLevel::Error, "Will not calculate activity data because AppController is null.",
               this);
    return;
  }

  const GradeTree tree = GradeTree::Of(activityNodeId_);
  absoluteGrade_ = tree.Grade(0);
  relativeGrade_ = tree.Grade(std::numeric_limits<float>::quiet_NaN());
  totalPoints_ = tree.page ? tree.page->pageNode->activityWeightSum : 0;
  // Starts from the zero date again, since the loop below can only move it forward.
  lastDateFinished_ = {};
  tree.ForEachActivity([this](const GradeTree& activity, int) {
    if (!activity.attempt) return;
    lastDateFinished_ = std::max(lastDateFinished_, activity.attempt->localDateAsDateTime());
  });

  // Everything is stored before the first event, so a listener to any of them can read all the
  // getters.
  isReady_ = true;
  OnReady.Invoke();
  OnAbsoluteGradeCalculated.Invoke(absoluteGrade_);
  OnRelativeGradeCalculated.Invoke(relativeGrade_);
  OnTotalPointsCalculated.Invoke(totalPoints_);
  OnAbsolutePointsCalculated.Invoke(absolutePoints());
  OnLastDateFinishedCalculated.Invoke(lastDateFinished_);
}

auto TemplateActivityLinkBehaviour::GetActivityList() const -> std::vector<Summary> {
  std::vector<Summary> list;
  GradeTree::Of(activityNodeId_).ForEachActivity([&](const GradeTree& activity, int) {
    list.push_back({activity.page->pageNode->name, activity.attempt ? activity.attempt->attempt : 0,
                    activity.attemptGrade()});
  });
  // Stable, so activities whose names compare equal stay in the order of the entries.
  std::ranges::stable_sort(list, [](const Summary& a, const Summary& b) {
    return Culture::Device().Compare(a.name, b.name) < 0;
  });
  return list;
}

auto TemplateActivityLinkBehaviour::GetActivityAnswers() const -> std::vector<Answer> {
  std::vector<Answer> answers;
  GradeTree::Of(activityNodeId_).ForEachActivity([&](const GradeTree& activity, int) {
    answers.push_back({activity.page, activity.attempt});
  });
  return answers;
}

auto TemplateActivityLinkBehaviour::GetConsolidationPoints() const -> std::vector<Points> {
  std::vector<Points> points;
  GradeTree::Of(activityNodeId_).ForEachActivity([&](const GradeTree& activity, int depth) {
    points.push_back({activity.page, depth, activity.attemptGrade(), activity.weight});
  });
  return points;
}

}  // namespace VostDigital::TavioStudio
