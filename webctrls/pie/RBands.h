/*
 * Describes the picture band's calls in rows whose last column is an expression list, not just a
 * copy of the parameter names. That column is where a value can be altered on its way to the page,
 * as image(path) does, while the C++ signature keeps a plain path. The class expands the rows into
 * declarations and the source file into the script table and bodies, so the alteration is written
 * once. As in the page's table, the order of the rows is fixed.
 */
#pragma once
// The rotating picture band: pictures turning on a circle, with a text and a ground below them.
// AddPicture and SetBgImage put the image folder in front of their path; SetImagePathByIndex and
// SetGroundBgImage send theirs as it is.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_RBANDS_METHODS(M)                                                                          \
    M(void, SetImageSize, (int width, int height), (width, height))                                        \
    M(void, SetRotatingSleep, (int sleep), (sleep))                                                        \
    M(void, SetRotatingDirection, (bool forwards), (forwards))                                             \
    M(void, SetImageGap, (int gap), (gap))                                                                 \
    M(void, SetRadius, (int radius), (radius))                                                             \
    M(void, SetMaxRadius, (int radius), (radius))                                                          \
    M(void, SetLaterContent, (const ORV::StrWrapper& content), (content))                                  \
    M(void, SetLaterStyle, (const ORV::StrWrapper& color, int fontSize), (color, fontSize))                \
    M(void, SetLaterVisible, (bool visible), (visible))                                                    \
    M(void, AddPicture, (const ORV::StrWrapper& path), (image(path)))                                      \
    M(void, SetImageSizeByIndex, (int index, int width, int height), (index, width, height))               \
    M(void, SetImagePathByIndex, (int index, const ORV::StrWrapper& path), (index, path))                  \
    M(void, DeleteImageByIndex, (int index), (index))                                                      \
    M(void, SetImgsShape, (), ())                                                                          \
    M(void, SetImgShapeByIndex, (int index), (index))                                                      \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))                                      \
    M(void, SetImgsBorderColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetImgBorderColorByIndex, (int index, const ORV::StrWrapper& color), (index, color))           \
    M(void, SetImgShadowByIndex, (int index, const ORV::StrWrapper& color), (index, color))                \
    M(void, SetPicsShadow, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetPlay, (bool play), (play))                                                                  \
    M(void, SetGroundBgColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetGroundBgImage, (const ORV::StrWrapper& path), (path))                                       \
    M(void, SetGroundBgSize, (int width, int height), (width, height))                                     \
    M(void, SetGroundBgShape, (), ())                                                                      \
    M(void, SetIsDrag, (bool draggable), (draggable))                                                      \
    M(void, SetIsScroll, (bool scrolls), (scrolls))

// Calls for a single picture carry ByIndex in their names and take the index as the first
// argument; their counterparts without it, such as SetImageSize and SetImgsBorderColor, have no
// index parameter at all.
class ORVWEQ_API CORVWEQRBands : public CORVWEQControlBase<CORVWEQRBands> {
public:
    static constexpr char kControlName[] = "RBands";
    static constexpr int kTemplateIds[] = {106, -1};

    CORVWEQRBands() = default;
    // The using line after this constructor matters when a band is assigned from something other
    // than another band: without it, the implicit copy assignment would hide the operators of the
    // base.
    explicit CORVWEQRBands(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The same path text gives different results in different calls. With "a.png", AddPicture
    // sends the image folder followed by a.png, but SetImagePathByIndex sends just a.png, so a
    // caller replacing a picture must supply the folder itself if the path needs one. The same
    // holds between SetBgImage and SetGroundBgImage. SetImgsShape and SetGroundBgShape take no
    // argument, and SetImgShapeByIndex takes only the index, so none of them lets the caller name
    // a shape.
    ORV_WEQ_RBANDS_METHODS(ORV_WEQ_DECLARE)
};
