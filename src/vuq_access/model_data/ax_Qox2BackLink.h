// The plain pointer from an object-model body or assembly back to its
// kernel record. The record sets it when it ties itself to the object and
// clears it when it is freed; a cleared or never-set link reads null.
#ifndef AX_QOX2_BACK_LINK_H
#define AX_QOX2_BACK_LINK_H

struct _AX_ASSEMBLY;
struct _AX_BODY;

namespace mox {
class KxmAssembly;
class KxmBody;
} // namespace mox

_AX_BODY* ax_GetKxmBodyQox2Body(const mox::KxmBody* pzBody);
// Null clears the link.
void ax_SetKxmBodyQox2Body(const mox::KxmBody* pzBody, _AX_BODY* pzRecord);
_AX_ASSEMBLY* ax_GetKxmAssemblyQox2Assembly(const mox::KxmAssembly* pzAssembly);
void ax_SetKxmAssemblyQox2Assembly(const mox::KxmAssembly* pzAssembly, _AX_ASSEMBLY* pzRecord);
// Clear the link only where it leads to pzRecord: a record letting go of
// its object leaves another record's link alone.
void ax_UntieKxmBodyQox2Body(const mox::KxmBody* pzBody, const _AX_BODY* pzRecord);
void ax_UntieKxmAssemblyQox2Assembly(const mox::KxmAssembly* pzAssembly, const _AX_ASSEMBLY* pzRecord);

#endif
