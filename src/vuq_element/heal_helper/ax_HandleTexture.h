// Textures of elements: a texture attribute (type 30031) attached to the
// textured elements refers to an image-information attribute (30032) that
// names an image file attached to the body's representation.
#ifndef AX_HANDLE_TEXTURE_H
#define AX_HANDLE_TEXTURE_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmCompRep;
}

enum : int {
    AX_TEXTURE_ATTRIBUTE = 30031,
    AX_TEXTURE_IMAGE_INFO_ATTRIBUTE = 30032,
    AX_BUMP_TEXTURE = 1,
    AX_DECAL_TEXTURE = 2,
};

// All: 0; 99 a failed step or assertion (logged); optional properties -1
// when missing (outputs untouched). Texts handed out are the caller's
// (ax_free).

// The file goes into the body's representation under "$TextureImage_<hash
// of the path>_<first free serial>"; a failure after that takes it out
// again.
int ax_AttachBodyTextureImageFile(AX_ELEMENT* pzBody, const char* acImagePath, AX_ELEMENT** ppzImageInfo);
int ax_ExtractBodyTextureImageFile(AX_ELEMENT* pzBody, const char* acFileId, const char* acOutputPath);
// The elements must lie in one body; nothing stays behind on failure.
int ax_CreateTextureForElements(int nElement, AX_ELEMENT** apzElement, int iType, int iMappingType,
                                AX_ELEMENT* pzImageInfo, const char* acName, AX_ELEMENT** ppzTexture);
int ax_GetElementAllTexture(AX_ELEMENT* pzElement, int* pnTexture, AX_ELEMENT*** papzTexture);

int ax_GetTextureType(AX_ELEMENT* pzTexture, int* peType);
int ax_GetTextureMappingType(AX_ELEMENT* pzTexture, int* peMapping);
int ax_GetTextureName(AX_ELEMENT* pzTexture, char** pacName);
int ax_GetTextureImageInfoAttr(AX_ELEMENT* pzTexture, AX_ELEMENT** ppzImageInfo);
// A missing base name gives an empty text; acBaseName may be null.
int ax_GetTextureImageProperties(AX_ELEMENT* pzImageInfo, char** pacFileId, char** pacBaseName);
int ax_GetTextureLocalCoordinateSystem(AX_ELEMENT* pzTexture, double adOrigin[3], double adX[3], double adY[3],
                                       double adZ[3]);
int ax_SetTextureLocalCoordinateSystem(AX_ELEMENT* pzTexture, const double adOrigin[3], const double adX[3],
                                       const double adY[3], const double adZ[3]);
int ax_GetTextureRepeat(AX_ELEMENT* pzTexture, int* pbRepeatU, int* pbRepeatV);
int ax_SetTextureRepeat(AX_ELEMENT* pzTexture, int bRepeatU, int bRepeatV);
int ax_GetTextureFlip(AX_ELEMENT* pzTexture, int* pbFlipU, int* pbFlipV);
int ax_SetTextureFlip(AX_ELEMENT* pzTexture, int bFlipU, int bFlipV);
int ax_GetTextureOffset(AX_ELEMENT* pzTexture, double* pdU, double* pdV);
int ax_SetTextureOffset(AX_ELEMENT* pzTexture, double dU, double dV);
int ax_GetTextureScale(AX_ELEMENT* pzTexture, double* pdU, double* pdV);
int ax_SetTextureScale(AX_ELEMENT* pzTexture, double dU, double dV);
int ax_GetTextureRotation(AX_ELEMENT* pzTexture, double* pdRotation);
int ax_SetTextureRotation(AX_ELEMENT* pzTexture, double dRotation);
// Only for bump (decal) textures; another type fails.
int ax_GetTextureBumpHeight(AX_ELEMENT* pzTexture, double* pdHeight);
int ax_SetTextureBumpHeight(AX_ELEMENT* pzTexture, double dHeight);
int ax_GetTextureDecalIntensity(AX_ELEMENT* pzTexture, double* pdIntensity);
int ax_SetTextureDecalIntensity(AX_ELEMENT* pzTexture, double dIntensity);

// The image files the target's textures use, copied from the source's
// attached files; textures that refer to no image are deleted. Only B-rep
// representations; others give 0.
int q3_CopyCompRepAllTextureImageFile(mox::KxmCompRep* pzSource, mox::KxmCompRep* pzTarget);

#endif
