// What a B-rep comp rep does with its version-2 body: the kernel's side of
// KxmCompRep::BodyOperation. One stateless instance serves every B-rep
// comp rep; the comp rep calls it only while both its body and the
// operation are set. Each operation forwards to one kernel function; a
// failure is thrown (KxuRuntimeErrorWithMsg with the callee's name) after
// it was logged under the operation's name, except where said.
#ifndef BODY_OPERATION_H
#define BODY_OPERATION_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/rep/KxmCompRep.h"

namespace vuq {

class BodyOperation : public mox::KxmCompRep::BodyOperation {
public:
    // The shared instance.
    static BodyOperation* Instance();

    // The body with its elements; a refusal (the body in use) or failure
    // is logged and not thrown.
    void DeleteBody(void* pBody) override;
    // The legacy entities (a failure is logged and the rest still runs),
    // then the scope's elements that are no B-rep elements (polygon
    // volumes of body meshes left out: the mesh came with the entities,
    // unless their copy stopped before it).
    void CopyBodyAllElements(void* pSourceBody, void* pTargetBody, mox::KxmElementMap* pzMap) override;
    // KelCompRepImpl::CreateBrep(0); the other arguments are not read.
    void CreateCompRep(mox::KxmSmartPtr<mox::KxmCompRep>& pzResult, void* pPassThrough1, void* pPassThrough2) override;
    // The new attribute in the body's id table under id -1; a refused
    // entry deletes the attribute again.
    void AddElementToIndexTable(void* pBody, const mox::KxmSmartPtr<mox::KxmElement>& pzElement) override;
    // The legacy elements, then the elements the comp rep keeps for the
    // unloaded legacy elements ("$UnloadedElement").
    void ClearBodyQox2Elements(void* pBody) override;
    // Reads a body not read yet (load flag 0) from the original neutral
    // file.
    void ReadBodyDataFromOriginalQox(void* pBody) override;
    void ResetBodyElements(void* pBody) override;
    void SetBodyLoadOn(void* pBody) override;
    // The log entities are prepared, the comp rep too for neutral-format
    // data of version 3 or more, every element goes, load flag 2.
    void ClearAllElementForUnloading(void* pBody, mox::KxmCompRepUnloadedData* pzData) override;
    bool IsLoaded(void* pBody) override;
    void LoadBodyData(void* pBody) override;
    void SaveBodyToTemporaryFile(void* pBody) override;
    void SetBodyQox3CompRep(void* pBody, const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep) override;
    // The comp rep's own post-processing, then its cached log entities go
    // (a failure of that is logged, not thrown); nothing after data of a
    // neutral format below version 3.
    void OnPostLoadCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep) override;
    void TransformBodyEntities(void* pBody, double dZeroTol, const double* adTransform) override;
};

// The steps behind the operations, with their result codes.
// Makes the body current when there is no current body, deletes its
// elements when loaded, resets and deletes it compulsorily. A body an
// assembly instance places is left whole (-2). 0; -2; 99.
int st_DeleteBody(_AX_BODY* pzBody);
// For a body not read yet (load flag 0) from the model's master neutral
// file (input file type 1) or its separated file (2), in the unit it was
// written in; the model's unit and original unit are the same afterwards.
// 0; 12 the file type; 21 the separated file; 22 the master file; 23
// "Invalid file type".
int st_ReadBodyDataFromOriginalQox(_AX_BODY* pzBody);
// The body from the master file at its offset; the file, once open, stays
// the model's read file for the bodies after it. 0; 11 the file pointer;
// 12 the file name; 13 "Failed to open the file"; 14 storing it; 21 the
// offset; 22 "Invalid offset value" (below 1); 23 "Failed to jump to the
// body header"; 31 reading the records.
int st_ReadBodyDataFromMasterFile(_AX_BODY* pzBody);

} // namespace vuq

#endif
