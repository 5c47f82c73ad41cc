// Part properties of a component: fifteen fixed keys kept as element
// properties (note attributes). Getters report through *pbExist; setters never
// overwrite and report an existing value through *pbAlreadySet. Only
// "DESCRIPTION", "NFNAME" and "TFNAME" are allowed on the model's own
// component; any element that is not a component fails with "Illegal element
// to attach part_property".
#ifndef MOG_HANDLE_PART_PROPERTY_H
#define MOG_HANDLE_PART_PROPERTY_H

#include "mox_model/object/KxmAttribute.h"

namespace mox
{

// The value buffer of the single-line getters; values are cut to 259 bytes.
enum : int { MOG_PART_PROPERTY_VALUE_SIZE = 260 };

// "BIN_NAME"
void MogGetBinName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE], bool* pbExist);
void MogSetBinName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                   KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "CHANGE_HISTORY"
// Multi-line: *ppValue is a new string (MogFreeMemory) joined by "\n".
void MogGetChangeHistory(const KxmSmartPtr<KxmElement>& pzElement, char** ppValue, bool* pbExist);
void MogSetChangeHistory(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                         KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "CONFIG_NAME"
void MogGetConfigName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                      bool* pbExist);
void MogSetConfigName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "DESCRIPTION"
// Multi-line: *ppValue is a new string (MogFreeMemory) joined by "\n".
void MogGetDescription(const KxmSmartPtr<KxmElement>& pzElement, char** ppValue, bool* pbExist);
void MogSetDescription(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "MATERIAL"
void MogGetMaterialProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                            bool* pbExist);
void MogSetMaterialProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "NFNAME"
void MogGetNativeFileName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                          bool* pbExist);
void MogSetNativeFileName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_COMMENT"
void MogGetPartComment(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                       bool* pbExist);
void MogSetPartComment(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_DEFINITION"
void MogGetPartDefinition(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                          bool* pbExist);
void MogSetPartDefinition(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_LAYER"
void MogGetPartLayer(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                     bool* pbExist);
void MogSetPartLayer(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                     KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_NAME"
void MogGetPartNameProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                            bool* pbExist);
void MogSetPartNameProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_NUMBER"
void MogGetPartNumberProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                              bool* pbExist);
void MogSetPartNumberProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                              KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_REVISION"
void MogGetPartRevisionProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                                bool* pbExist);
void MogSetPartRevisionProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                                KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_SOURCE"
void MogGetPartSource(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                      bool* pbExist);
void MogSetPartSource(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "PART_VERSION"
void MogGetPartVersionProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                               bool* pbExist);
void MogSetPartVersionProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                               KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

// "TFNAME"
void MogGetTargetFileName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                          bool* pbExist);
void MogSetTargetFileName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttr = nullptr);

} // namespace mox

#endif
