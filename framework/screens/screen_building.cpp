/*
 * Builds a screen out of its descriptor: atlases, background and fonts first, then a node for each
 * display item that is to load. A skeleton is finished only when its factory reports completion,
 * so pending work is counted in _waitingFor. When that count returns to zero, the finished
 * skeletons are put at their depths, and the first time this happens initScreen runs and
 * EVT_INITIALIZED goes out. A missing background, image texture or font is logged, and building
 * goes on.
 */
#include <algorithm>
#include <cmath>

#include "framework/app/assets.h"
#include "framework/screens/screen_base.h"
#include "framework/spritesheet/atlas_texture.h"
#include "framework/spritesheet/spritesheet_maker.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/display/bitmap.h"
#include "platform/text/fonts.h"
#include "platform/text/text_input.h"

namespace framework {

// The half of ScreenBase that turns a descriptor into a screen.

namespace {

Texture textureOf(const std::shared_ptr<TextureAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->getTexture(name) : Texture();
}

// Covers the area from its top left corner: a 40 pixel wide tile on a width of 100 is drawn at 0,
// 40 and 80, the last one reaching past the edge.
Texture tiledOver(const Texture& tile, int width, int height) {
    Bitmap bitmap(width, height);
    const auto image = make<Image>(tile);
    // The step is at least 1, since a tile of no width or height would keep the loop from ending.
    for (int x = 0; x < width; x += std::max(static_cast<int>(tile.width()), 1)) {
        for (int y = 0; y < height; y += std::max(static_cast<int>(tile.height()), 1))
            bitmap.draw(*image, Matrix::translation(x, y));
    }
    return bitmap.texture();
}

/// How far the point that an alignment letter names lies from a skeletal animation's origin.
double alignmentOffset(std::string_view letter, std::string_view nearEdge, std::string_view farEdge, double start,
                       double length) {
    if (letter != nearEdge && letter != farEdge && letter != ImageAlign::CENTER) return 0;
    // With a start of -20, a length of 100 and a fraction of 0.5 the point lies at 30.
    return start + length * ImageAlign::fraction(letter, farEdge);
}

}  // namespace

void ScreenBase::init() {
    animationClock().add(juggler);
    createTextureAtlases();
    initBg();
    initFonts();
    // Holds the count above zero while the items are made. A skeleton whose factory completes at
    // once would otherwise start the screen before the items after it exist. With no skeleton
    // pending, the matching _oneLessToWaitFor starts the screen inside init, so listeners must be
    // in place before init is called.
    ++_waitingFor;
    _initDisplayAssets();
    _oneLessToWaitFor();
    if (screenData->showLayoutInfo) activateLayoutTool();
}

void ScreenBase::createTextureAtlases() {
    textureAtlases = Assets::fGetCarriedOver();
    for (const auto& [id, item] : screenData->textureAtlases) {
        if (textureAtlases.contains(id)) continue;
        if (item->isClip) {
            textureAtlases[id] = SpritesheetMaker::makeSpriteSheetClass(item->gfx, id);
        } else if (const auto sheet = entryOf(Assets::fGetLoaders(), id)) {
            try {
                textureAtlases[id] = make<AtlasTexture>(Texture(sheet, item->scale), *item->xml, item->xmlPath);
            } catch (const Error& error) {
                // A stored pair that no longer matches, as when its picture changed since its XML was read, is left
                // out with what it shows; a shipped one is a fault of the build.
                if (!item->stored) throw;
                log::error("ERROR : ScreenBase : createTextureAtlases > {}; it is left out", error.what());
            }
        }
    }
}

void ScreenBase::initBg() {
    const BgData& bg = *screenData->bg;
    if (const Texture texture = _backgroundTexture()) {
        bgQuad = bgImage = add<Image>(texture);
        // Takes the larger ratio so that the picture covers the screen, and never shrinks it: 500
        // by 400 on a screen of 1000 by 600 gives ratios of 2 and 1.5, so it becomes 1000 by 800.
        if (bg.fit) bgQuad->setScale(std::max({1.0, screenW / texture.width(), screenH / texture.height()}));
    } else {
        bgQuad = add<Quad>(screenW, screenH, bg.bgImage.empty() ? bg.bgColor : WHITE);
    }
    bgQuad->setX(bg.alignH == ImageAlign::CENTER ? (screenW - bgQuad->width()) / 2 : 0);
    bgQuad->setY((screenH - bgQuad->height()) * ImageAlign::fraction(bg.alignV, ImageAlign::BOTTOM));
    bgQuad->setAlpha(screenData->isOverlay ? 0 : bg.alpha);
    bgQuad->setTouchable(false);
}

Texture ScreenBase::_backgroundTexture() const {
    const BgData& bg = *screenData->bg;
    if (bg.bgImage.empty()) return {};
    const Texture texture = textureOf(_atlas(bg.atlas), bg.bgImage);
    if (!texture) log::error("ERROR : ScreenBase : initBg > texture {} not found in atlas {}", bg.bgImage, bg.atlas);
    return texture && bg.tiled ? tiledOver(texture, appData.displayW, appData.displayH) : texture;
}

void ScreenBase::initFonts() {
    for (const auto& [id, item] : screenData->fonts) {
        if (const auto sheet = entryOf(Assets::fGetLoaders(), id); sheet && item->xml) {
            fonts[id] = Fonts::inst().registerBitmapFont(id, Texture(sheet), *item->xml);
        } else {
            log::error("ERROR : ScreenBase : initFonts > font not found: {}", id);
        }
    }
}

void ScreenBase::_initDisplayAssets() {
    for (const auto& item : screenData->displayAssets) {
        if (!item->load) continue;
        // A skeleton yields null here and gets its record later, in _addSkeletons.
        if (auto object = addChild(_createDisplayItem(item)))
            _displayAssets.push_back({item->id, std::move(object), item->type});
    }
}

// The first type that matches wins, so a type derived from another in this list has to be tested
// before its base. Regions, animations and skeletons go as shared pointers because the descriptor
// is handed on to the object made from it.
std::shared_ptr<Node> ScreenBase::_createDisplayItem(const std::shared_ptr<const DataItemBase>& item) {
    if (const auto* image = dynamic_cast<const ImageData*>(item.get())) return _createImageFromData(*image);
    if (const auto* button = dynamic_cast<const BtnData*>(item.get())) return _createBtn(*button);
    if (const auto region = std::dynamic_pointer_cast<const RegionData>(item)) return _createRegion(region);
    if (const auto* input = dynamic_cast<const TxtInputData*>(item.get())) return _createInputField(*input);
    if (const auto* text = dynamic_cast<const TxtData*>(item.get())) return _createTextField(*text);
    if (const auto animation = std::dynamic_pointer_cast<const AnimData>(item)) return _createAnimation(animation);
    if (const auto skeletal = std::dynamic_pointer_cast<const SkeletalAnimData>(item)) _createSkeleton(skeletal);
    return nullptr;
}

// Tells whether a handler was attached. An empty name, or one for which fGetMethod gives no
// handler, attaches nothing and returns false.
bool ScreenBase::_connect(EventDispatcher& sender, std::string_view event, const std::string& handlerName) {
    const Handler handler = handlerName.empty() ? Handler() : fGetMethod(handlerName);
    if (handler) sender.addEventListener(EventType<>{event}, this, handler);
    return bool(handler);
}

std::shared_ptr<ClickImg> ScreenBase::createImage(const ImageData& item) const {
    const auto atlas = _atlas(item.imageAtlas);
    if (!atlas && !item.imageAtlas.empty())
        log::error("ScreenBase createImage {} - atlas not found {}", item.id, item.imageAtlas);
    const Texture texture = textureOf(atlas, item.imageFile);
    if (!texture) log::error("ScreenBase - null texture for {} from atlas {}", item.id, item.imageAtlas);

    auto image = make<ClickImg>(texture);
    image->draggable = item.drag;
    image->setAlpha(item.alpha);
    image->setVisible(!item.hidden);
    correctAlign(*image, item);
    return image;
}

std::shared_ptr<ClickImg> ScreenBase::_createImageFromData(const ImageData& item) {
    auto image = createImage(item);
    // Both calls are made before their results are combined; joined by || in one expression, a
    // release handler would keep the press handler from being attached.
    const bool releases = _connect(*image, Events::EVT_RELEASE.name, item.callback);
    const bool presses = _connect(*image, Events::EVT_PRESS.name, item.press);
    image->enableTouch(releases || presses || item.drag);
    return image;
}

std::shared_ptr<Button> ScreenBase::_createBtn(const BtnData& item) {
    auto button = make<Button>(textureOf(_atlas(item.textureAtlas), item.gfx), item.label);
    button->setVisible(!item.hidden);
    button->setEnabled(item.enabled);
    button->setScaleWhenDown(item.pressScale);
    button->setAlphaWhenDisabled(item.disabledAlpha);
    correctAlign(*button, item);
    _connect(*button, Button::TRIGGERED.name, item.triggered);
    return button;
}

std::shared_ptr<Animation> ScreenBase::_createAnimation(const std::shared_ptr<const AnimData>& item) {
    auto animation = make<Animation>();
    if (const auto atlas = _atlas(item->atlasId)) animation->initWithFrames(atlas->getTextures(item->textureId));
    animation->loop = item->loop;
    animation->animData = item;
    // Has to follow initWithFrames, which works out the run length by another rule: 10 frames at
    // 10 fps last 0.9 seconds when this call comes last.
    animation->setFps(item->fps);
    animation->setVisible(!item->hidden);
    correctAlign(*animation, *item);
    _connect(*animation, Events::EVT_ANIM_DONE.name, item->callback);
    return animation;
}

std::shared_ptr<RegionSprite> ScreenBase::_createRegion(const std::shared_ptr<const RegionData>& data) {
    const RegionData& item = *data;
    auto region = make<RegionSprite>(data);
    region->setVisible(!item.hidden);
    if (item.hasEvents()) region->makeTouchListener();
    for (const auto& [type, event] : item.events) {
        if (!_connect(*region, type, event.eventSelector)) region->setTouchable(false);
    }
    return region;
}

std::shared_ptr<Node> ScreenBase::_createTextField(const TxtData& item) {
    const TextFormat format{
        .font = item.font, .size = item.pt, .color = item.color, .align = item.hAlign, .verticalAlign = item.vAlign};
    auto field = make<TextField>(item.width, item.height, item.txt, format);
    field->setTouchable(false);
    field->setBorder(item.border);
    field->setVisible(!item.hidden);
    correctAlign(*field, item);
    return field;
}

std::shared_ptr<Node> ScreenBase::_createInputField(const TxtInputData& item) {
    auto input = make<TextInput>(item.width, item.height);
    input->background().setColor(item.bgColor);
    input->background().setAlpha(item.bgAlpha);
    input->editor().setFormat({.font = item.font, .size = item.pt});
    input->setText(item.txt);
    correctAlign(*input, item);
    return input;
}

void ScreenBase::correctAlign(Node& object, const AlignableData& item) {
    object.setName(item.id);
    if (item.width != 0) object.setWidth(item.width);
    if (item.height != 0) object.setHeight(item.height);
    // The pivot is a share of the size, so the size has to be settled first: a width of 200 with
    // pivotX 0.5 gives 100.
    object.setPivot({object.width() * item.pivotX, object.height() * item.pivotY});
    if (item.scale != 1) object.setScale(item.scale);
    // Flips the sign after setScale, which would otherwise overwrite it.
    if (item.flipH) object.setScaleX(-object.scaleX());
    object.setRotation(item.rotation);
    object.setPosition(item.x, item.y);
    // Alignment shifts the object only in a direction for which the descriptor gives no size: an
    // 80 wide object at x 300 with a fraction of 1 ends at 220.
    if (item.width == 0) object.moveBy(-object.width() * ImageAlign::fraction(item.alignH, ImageAlign::RIGHT), 0);
    if (item.height == 0) object.moveBy(0, -object.height() * ImageAlign::fraction(item.alignV, ImageAlign::BOTTOM));
}

// When this is called on a screen that is already up, the skeletons are added once the last
// factory is done, without initScreen running again. The result tells whether there was anything
// to build.
bool ScreenBase::initSkeletons() {
    auto items = screenData->getAllAssetsOfType(Statics::ASSET_TYPE_SKELETON);
    std::erase_if(items, [](const auto& item) { return !item->load; });
    for (const auto& item : items) _createSkeleton(std::static_pointer_cast<const SkeletalAnimData>(item));
    return !items.empty();
}

void ScreenBase::_createSkeleton(const std::shared_ptr<const SkeletalAnimData>& item) {
    // Counted before parsing starts, as the factory may complete during the parse call.
    ++_waitingFor;
    const auto factory = _factories.emplace_back(make<BonesFactory>(item));
    // The listener captures a plain reference; a shared pointer would make the factory own itself
    // through its listener and never be freed. _factories keeps it alive meanwhile.
    factory->addEventListener(ArmatureFactory::COMPLETE, this,
                              [this, &ready = *factory] { onBonesTextureParsed(share(&ready)); });
    // Without a skeleton file the picture itself is parsed, along with a function that reads it
    // afresh and holds its own copy of the path.
    if (item->skeleton.empty()) {
        factory->parsePicture(Assets::synchronousLoadFile(item->texture), item->texture,
                              [file = item->texture] { return Assets::synchronousLoadFile(file); });
    } else {
        factory->parseSkeleton(asText(Assets::synchronousLoadFile(item->skeleton)), _atlas(item->atlas),
                               item->skeleton);
    }
}

void ScreenBase::onBonesTextureParsed(const std::shared_ptr<BonesFactory>& factory) {
    const SkeletalAnimData& item = *factory->bonesData();
    if (const auto wrapper = ArmatureWrapper::build(factory, item.id, *juggler)) {
        Node& display = *wrapper->sp();
        const Rect bounds = display.localBounds() * display.scaleY();
        if (item.flipH) display.setScaleX(-display.scaleX());
        // Moves the named point onto the position: with vertical bounds from -90 to 10 and a
        // fraction of 1, the offset is 10 and the display goes up by 10.
        display.moveBy(-alignmentOffset(item.alignH, ImageAlign::LEFT, ImageAlign::RIGHT, bounds.x, bounds.width),
                       -alignmentOffset(item.alignV, ImageAlign::TOP, ImageAlign::BOTTOM, bounds.y, bounds.height));
        _loadingSkeletons[item.initDepthIndex] = {item.id, wrapper, item.type};
    } else {
        log::error("ERROR : ScreenBase : onBonesTextureParsed > null armature");
    }
    // Also done after a failure, since one broken skeleton would otherwise leave the screen
    // waiting for ever.
    _oneLessToWaitFor();
}

void ScreenBase::_oneLessToWaitFor() {
    if (--_waitingFor > 0) return;
    // Runs for each batch that finishes, even after the screen is initialized; what follows the
    // next line runs once.
    _addSkeletons();
    if (std::exchange(_initialized, true)) return;
    initScreen();
    dispatch(Events::EVT_INITIALIZED);
}

void ScreenBase::_addSkeletons() {
    for (const auto& [depth, record] : std::exchange(_loadingSkeletons, {})) {
        addChildAt(static_cast<ArmatureWrapper&>(*record.asset).sp(), depth);
        // This list may be shorter than the depth, so the place is capped: depth 7 with 3 records
        // inserts at the end.
        _displayAssets.insert(_displayAssets.begin() + std::min<std::ptrdiff_t>(depth, std::ssize(_displayAssets)),
                              record);
    }
}

}  // namespace framework
