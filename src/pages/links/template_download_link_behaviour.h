#pragma once

#include <cstdint>

#include "foundation/scene/dynamic_events.h"
#include "foundation/values/plain_text.h"
#include "pages/links/bound_text_behaviour.h"

namespace VostDigital::TavioStudio {

// Shows whether a node's branch is on the device, and downloads or deletes it. Both go on when the
// page is left.
class TemplateDownloadLinkBehaviour : public BoundTextBehaviour {
  REFLECTED(TemplateDownloadLinkBehaviour, BoundTextBehaviour)

 public:
  // The node's state. The last two carry the megabytes that are missing.
  Event<> OnNodeReady;
  DynamicDoubleEvent OnNodeHasUpdates, OnNodeNotInstalled;
  // From 0 to 1.
  DynamicFloatEvent OnDownloadUpdated;
  // Also after a failure; the state that follows it tells. Not when the learner declined.
  Event<> OnDownloadFinished;

  DownloadLink downloadLink() const { return boundText(); }
  void setDownloadLink(const DownloadLink& link) { setBoundText(link); }

  void RefreshNodeState();
  void StartDownload() { Run(&Download, true); }
  void StartDownloadWithoutConfirmation() { Run(&Download, false); }
  void DeleteDownloadedData() { Run(&Delete, true); }
  void DeleteDownloadedDataWithoutConfirmation() { Run(&Delete, false); }
  void OpenLink();

 protected:
  void Evaluate() override;

 private:
  using Job = Routine (*)(Ref<TemplateDownloadLinkBehaviour> link, bool prompt);

  static Routine Download(Ref<TemplateDownloadLinkBehaviour> link, bool prompt);
  static Routine Delete(Ref<TemplateDownloadLinkBehaviour> link, bool prompt);

  // 0 when the link is no number.
  std::uint64_t nodeId() const;
  void Run(Job job, bool prompt);
};

}  // namespace VostDigital::TavioStudio
