// Finding assemblies and assembly instances of the current model by id:
// the model's top assemblies (list 35) and, below them, the assemblies and
// instances that their instances lead to, depth first. An assembly that
// several instances place, or one that places itself through a loop of
// instances, is searched once.
#ifndef AX_CHECK_ASSEMBLY_ID_H
#define AX_CHECK_ASSEMBLY_ID_H

#include "hdr/ax_ElementRecord.h"

// *ppzAssembly the first assembly with the id: among the top assemblies
// (ax_SearchElementById), then below each top assembly in list order. 0
// found; 1 null output ("NULL pointer"); 11 no assembly has the id (not
// logged; *ppzAssembly null); 12 an element of another kind where an
// assembly belongs ("Invalid Assembly"); 13 a list or an instance's
// content cannot be read.
int ax_CheckAssemblyId(int iId, AX_ELEMENT** ppzAssembly);
// *ppzInstance the first instance with the id below the top assemblies,
// null when none has it. 0 (found or not); 1 null output ("NULL pointer");
// 13 a list or an instance's content cannot be read.
int ax_CheckInstanceId(int iId, AX_ELEMENT** ppzInstance);

#endif
