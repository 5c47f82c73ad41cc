// The converter's helpers on permanent ids of components stored inside
// another component's file (inner components) and on the attributes that
// adapters read. Inner permanent ids have three '.'-separated parts: the
// two that name the file, and the decimal index of the component in it
// ("t" marks the file's top component).
#ifndef MARLIT_COMPONENT_FILE_FUNCS_H
#define MARLIT_COMPONENT_FILE_FUNCS_H

#include <set>
#include <string>
#include <vector>

namespace mox {
class KxmComponent;
class KxmModelSession;
} // namespace mox

namespace marlit {

// The model's components: without any permanent id all are file
// components; otherwise the top and the components whose ids are not inner
// ids are, and the rest inner ones.
bool st_CollectComponent(mox::KxmModelSession* pzSession, std::vector<mox::KxmComponent*>& vecFileComponents,
                         std::vector<mox::KxmComponent*>& vecInnerComponents);
// An empty id, or three parts of which the third is not "t".
bool st_IsInnerPermanentId(const std::string& strId);
// "<first>.<second>.<index>" from a top id of three parts; empty otherwise.
std::string st_MakeInnerPermanentId(const std::string& strTopId, int iIndex);
// The first component above that is one of the file tops (climbing to the
// first parent); null when the structure ends before one.
mox::KxmComponent* st_GetInnerTopComponent(mox::KxmComponent* pzComponent,
                                           const std::set<mox::KxmComponent*>& setFileTops);
// The original components of the occurrences that place the component.
bool st_GetParentComponents(mox::KxmComponent* pzComponent, std::vector<mox::KxmComponent*>& vecOut);
// A new UUID in its usual text form; empty when none can be made.
std::string st_CreateUuidString();
// The pieces between the separators, the last one included; one empty
// piece for an empty text. An empty separator gives the text whole.
std::vector<std::string> st_SplitString(const std::string& strText, const std::string& strSeparator);

namespace ComponentFileFuncs {
// Gives each inner component the id of its file's top with its index in
// that file (input order).
bool SetInnerPermanentIdToAllInnerComponent(const std::vector<mox::KxmComponent*>& vecComponents,
                                            const std::set<mox::KxmComponent*>& setFileTops);
// "AdapterCommon_Identifier" and "AdapterCommon_TBKFileName" := the
// permanent id (when there is one); "AdapterCommon_FileName" := the name
// unless it holds a value already.
bool SetUserAttributeForAdapter(const std::vector<mox::KxmComponent*>& vecComponents);
} // namespace ComponentFileFuncs

} // namespace marlit

#endif
