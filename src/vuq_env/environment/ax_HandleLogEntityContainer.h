// Finding and making the log entity container of an element owner: a comp
// rep gets a KelCompRepLogEntityContainer, every other owner a
// KelDefaultLogEntityContainer. The container functions return 0, or 99
// when an exception reached them (logged under their own name).
#ifndef AX_HANDLE_LOG_ENTITY_CONTAINER_H
#define AX_HANDLE_LOG_ENTITY_CONTAINER_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmCompRep;
class KxmElementOwner;
} // namespace mox

namespace vuq {
class KelCompRepLogEntityContainer;
class KelLogEntityContainer;
} // namespace vuq

// The comp rep's container, null when it has none; a container of another
// kind is an error.
int ax_FindCompRepLogEntityContainer(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep,
                                     mox::KxmSmartPtr<vuq::KelCompRepLogEntityContainer>* ppzContainer);
// The same, made and attached when missing.
int ax_PrepareCompRepLogEntityContainer(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep,
                                        mox::KxmSmartPtr<vuq::KelCompRepLogEntityContainer>* ppzContainer);
// The owner's container, made when missing; ppzContainer may be null.
int ax_PrepareElementOwnerLogEntityContainer(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                             mox::KxmSmartPtr<vuq::KelLogEntityContainer>* ppzContainer);
// The container of the format-3 owner that a legacy model, body or assembly
// stands for (null when none); ppzContainer may be null.
int ax_FindLogEntityContainerInOwner(AX_ELEMENT* pzOwner, mox::KxmSmartPtr<vuq::KelLogEntityContainer>* ppzContainer);
// The same, made when missing.
int ax_PrepareLogEntityContainerInOwner(AX_ELEMENT* pzOwner,
                                        mox::KxmSmartPtr<vuq::KelLogEntityContainer>* ppzContainer);
// Every container of the model: the model's own, then per component its
// own, its occurrence trees' and its comp reps'. The caller's vector is
// replaced only on success.
int ax_GetLogEntityContainerAll(_AX_MODEL* pzModel,
                                std::vector<mox::KxmSmartPtr<vuq::KelLogEntityContainer>>* pzContainers);

// The status-log switch of the neutral-file reader: 1 at program start.
// Stores 1 for any non-zero flag and returns the stored value.
int ax_SetStatusLogEnabled(int iFlag);
int ax_IsStatusLogEnabled();

#endif
