#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/page_data.h"

namespace VostDigital::TavioStudio {

// A node in full, as the server's node list gives it.
struct PageNodeData : PageNodeSettings {
  std::uint64_t id = 0;
  TemplateDataFK templateData;
  STORED_DATE(dateCreated);
  STORED_DATE(lastUpdated);
  std::uint32_t version = 0;
  std::string code, name, url;
  std::uint32_t idx = 0;
  PageNodeFK parent;
  std::vector<PageNodeFK> pageNodes;
  std::vector<PageData> pagesData = std::vector<PageData>(1);

  std::vector<PageNodeFK>& children() { return pageNodes; }
  // Throws std::out_of_range when the server sent no page.
  PageData& pageData() { return pagesData.at(0); }

  JSON_FIELDS(id, templateData, dateCreated, lastUpdated, version, code, name, url, idx, parent,
              pageNodes, pagesData, JSON_BASE(PageNodeSettings))
};

struct NodeCollection {
  std::uint64_t rootPageNodeId = 0;
  std::vector<PageNodeData> collection;

  JSON_FIELDS(rootPageNodeId, collection)
};

}  // namespace VostDigital::TavioStudio
