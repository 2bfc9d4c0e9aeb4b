// Long scrolling lists with a short chain of recycled rows. BaseController<T> keeps just enough
// cells to cover the visible part of its scroll view; as the view scrolls, cells leaving one
// end move to the other end and are bound to the next records. BaseCell<T> is a row: it knows
// its record index and places its rectangle by its edges.
#pragma once

#include <array>
#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "resources/FieldReader.h"
#include "resources/Prefab.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace CommonWorkFlow {

// The axis along which rows follow each other. The other axis is the cross axis, on which a row is
// stretched between the paddings.
enum class Direction { Vertical = 0, Horizontal = 1 };

// Whole units, in the order in which the four serialized numbers are read.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
};

template <class T>
class BaseCell : public platform::Component {
  public:
    // Set in Awake and null if the object has no RectTransform. The size and edge methods use it
    // unchecked, so they need Awake to have run on an interface object.
    platform::RectTransform* rectTransform = nullptr;
    // -1 until the row is first bound. Later it may also lie before the first or past the last
    // record, for a row that is switched off but still holds its place in the chain.
    int dataIndex = -1;

    virtual void UpdateContent(T item) = 0;

    void Awake() override { rectTransform = dynamic_cast<platform::RectTransform*>(transform()); }

    float Width() const { return rectTransform->rect().width; }
    float Height() const { return rectTransform->rect().height; }
    // Axis 0 is the width and axis 1 the height. A new size moves the edges around the pivot, so a
    // row is sized before it is placed.
    void set_Width(float w) { rectTransform->SetSizeWithCurrentAnchors(0, w); }
    void set_Height(float h) { rectTransform->SetSizeWithCurrentAnchors(1, h); }

    // Edges in the parent's anchored coordinates.
    float Left() const { return rectTransform->anchoredPosition().x + Corners()[0].x; }
    float Top() const { return rectTransform->anchoredPosition().y + Corners()[1].y; }
    float Right() const { return rectTransform->anchoredPosition().x + Corners()[2].x; }
    float Bottom() const { return rectTransform->anchoredPosition().y + Corners()[3].y; }
    // The edge setters work back from the wanted edge to the pivot: with a height of 200 and a
    // centred pivot, set_Top(0) gives y = 0 - 100 = -100. They also set the other coordinate to 0,
    // so the cross offsets must be applied after them.
    void set_Left(float v) { rectTransform->set_anchoredPosition({v - Corners()[0].x, 0}); }
    void set_Right(float v) { rectTransform->set_anchoredPosition({v - Corners()[2].x, 0}); }
    void set_Top(float v) { rectTransform->set_anchoredPosition({0, v - Corners()[1].y}); }
    void set_Bottom(float v) { rectTransform->set_anchoredPosition({0, v - Corners()[3].y}); }

    void SetAnchors(platform::Vec2 min, platform::Vec2 max) {
        rectTransform->set_anchorMin(min);
        rectTransform->set_anchorMax(max);
    }
    void SetOffsetVertical(float top, float bottom) {
        rectTransform->set_offsetMin({rectTransform->offsetMin().x, bottom});
        rectTransform->set_offsetMax({rectTransform->offsetMax().x, -top});
    }
    // Works as insets when the anchors span the parent's width: in a parent 400 wide, left 10 and
    // right 20 leave a row 370 wide. The vertical offsets stay as they were.
    void SetOffsetHorizontal(float left, float right) {
        rectTransform->set_offsetMin({left, rectTransform->offsetMin().y});
        rectTransform->set_offsetMax({-right, rectTransform->offsetMax().y});
    }

  private:
    // Local corners relative to the pivot: bottom-left, top-left, top-right, bottom-right.
    std::array<platform::Vec2, 4> Corners() const {
        platform::Rect r = rectTransform->rect();
        return {platform::Vec2{r.xMin(), r.yMin()}, platform::Vec2{r.xMin(), r.yMax()},
                platform::Vec2{r.xMax(), r.yMax()}, platform::Vec2{r.xMax(), r.yMin()}};
    }
};

// Awake prepares the content rectangle, and SetCellData then sizes it and makes the first rows.
// After that OnScrolled keeps the rows under the view. The template must carry a component derived
// from BaseCell with the same T.
template <class T>
class BaseController : public platform::Component {
  public:
    using Cell = BaseCell<T>;

    Direction scrollDirection = Direction::Vertical;
    // Puts record 0 at the bottom or right end, with the following records running up or to the
    // left.
    bool scrollReverse = false;
    std::shared_ptr<platform::Prefab> cellObject;
    float defaultCellSize = 200;
    float spacing = 20;
    Padding contentPadding;
    // Moves both edges of the kept band outwards, so that rows are recycled later and made earlier
    // than the bare view would need.
    float activePadding = 0;

    platform::RectTransform* rectTransform = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    platform::Vec2 scrollPosition;
    // Front to back, the rows hold consecutive record indexes. Recycling and filling rely on this:
    // they take the next index from the row at the end.
    std::list<Cell*> Cells;
    platform::RectTransform* contentRectTransform = nullptr;

    const std::list<Cell*>& CurrentCells() const { return Cells; }
    std::vector<T>& CellData() { return *cellData; }
    // Throws away the present rows and starts again at record 0. If Awake has not found the
    // content yet, the list is only remembered and no row is made.
    void SetCellData(std::vector<T>* list) {
        cellData = list;
        ReloadData(true);
    }

    // Keeps the rows and the scroll position and binds them to the new list. A different count is
    // logged, as is a first call with no earlier list, but the new list is taken all the same.
    virtual void SetCellDataNotCreate(std::vector<T>* newCelllist) {
        if (!cellData || newCelllist->size() != cellData->size())
            platform::Log::Error(
                "//------------------------------------- 传进来的列表数不一样 "
                "--------------------------------------//");
        cellData = newCelllist;
        ReloadData(false);
    }
    virtual void ReductionContentRectTransform() {
        // Movement is stopped first, since a scroll still under way could carry the content off
        // again. Rows are not rebound here.
        if (scrollRect) scrollRect->StopMovement();
        if (!contentRectTransform) return;
        platform::Vec2 a = contentRectTransform->anchoredPosition();
        contentRectTransform->set_anchoredPosition(scrollDirection == Direction::Vertical
                                                       ? platform::Vec2{a.x, 0}
                                                       : platform::Vec2{0, a.y});
    }
    // An override must give the same size for an index until the next reload, because the content
    // length, the row size and the recycling tests all use it. It must also accept indexes outside
    // the list, which switched-off rows can hold.
    virtual float GetCellSize(int /*index*/) { return defaultCellSize; }

    // Start of the kept band, measured from the start of the content. In a vertical list that is
    // not reversed, content moved up by 300 with a padding of 50 gives 250.
    float ActiveHeadEdge() const {
        platform::Vec2 a = contentRectTransform->anchoredPosition();
        platform::Rect content = contentRectTransform->rect();
        if (scrollDirection == Direction::Vertical)
            return scrollReverse ? content.height - a.y - activePadding : a.y - activePadding;
        return scrollReverse ? content.width + a.x - activePadding : -a.x - activePadding;
    }
    float ActiveTailEdge() const {
        platform::Vec2 a = contentRectTransform->anchoredPosition();
        platform::Rect own = rectTransform->rect(), content = contentRectTransform->rect();
        if (scrollDirection == Direction::Vertical)
            return scrollReverse ? content.height - a.y + own.height + activePadding
                                 : a.y + own.height + activePadding;
        return scrollReverse ? content.width + a.x + own.width + activePadding
                             : own.width - a.x + activePadding;
    }
    // Distance of the first row's near edge from the end where record 0 stands. It grows along the
    // list in all four layouts, hence the changes of sign: a row whose Top is -220 has its head at
    // 220.
    float CellsHeadEdge() const {
        Cell* f = Cells.front();
        if (scrollDirection == Direction::Vertical) return scrollReverse ? f->Bottom() : -f->Top();
        return scrollReverse ? -f->Right() : f->Left();
    }
    float CellsTailEdge() const {
        Cell* l = Cells.back();
        if (scrollDirection == Direction::Vertical) return scrollReverse ? l->Top() : -l->Bottom();
        return scrollReverse ? -l->Left() : l->Right();
    }

    // The change of position tells which end rows leave from. The vertical position falls towards
    // the end of a list that is not reversed, while the horizontal one rises; reversal flips both.
    void OnScrolled(platform::Vec2 pos) {
        platform::Vec2 d = pos - scrollPosition;
        if (scrollReverse) d = -d;
        if (!Cells.empty() && cellData) {
            bool atHead = false, atTail = false;
            if (scrollDirection == Direction::Vertical) {
                atHead = d.y < 0;
                atTail = d.y > 0;
            } else {
                atHead = d.x > 0;
                atTail = d.x < 0;
            }
            if (atHead) {
                // A first row that lies wholly before the band becomes the row after the last.
                // With rows of 200, spacing 20 and rows 0 to 4, scrolling by 200 turns row 0 into
                // row 5 with its head at 1100. One row must remain to place the moved one against,
                // hence the size test.
                while (Cells.size() > 1 &&
                       ActiveHeadEdge() >=
                           CellsHeadEdge() + GetCellSize(Cells.front()->dataIndex)) {
                    Cell* c = Cells.front();
                    Cells.pop_front();
                    // The row is bound before it is placed, because binding may change its size
                    // and the edge setters depend on the size.
                    UpdateCell(c, Cells.back()->dataIndex + 1);
                    PlaceAfter(c, Cells.back());
                    Cells.push_back(c);
                }
            } else if (atTail) {
                // The same at the other end. Pulled beyond its start, the list can give a row the
                // index -1; UpdateCell switches it off, and it returns to use when scrolling goes
                // forward.
                while (Cells.size() > 1 &&
                       ActiveTailEdge() <= CellsTailEdge() - GetCellSize(Cells.back()->dataIndex)) {
                    Cell* c = Cells.back();
                    Cells.pop_back();
                    UpdateCell(c, Cells.front()->dataIndex - 1);
                    PlaceBefore(c, Cells.front());
                    Cells.push_front(c);
                }
            }
        }
        // Recycling leaves the number of rows as it is, so a gap left at the tail is filled with
        // new ones here.
        FillCells();
        scrollPosition = pos;
    }

    void ReloadData(bool isReset) {
        if (!contentRectTransform || !cellData) return;
        const int n = static_cast<int>(cellData->size());
        float length = 0;
        // Spacing goes between rows only: three rows of 200 with spacing 20 and paddings 10 and 10
        // make 600 + 40 + 20 = 660.
        for (int i = 0; i < n; ++i)
            length += GetCellSize(i) + (i > 0 ? spacing : 0);
        bool vertical = scrollDirection == Direction::Vertical;
        length += vertical ? static_cast<float>(contentPadding.top + contentPadding.bottom)
                           : static_cast<float>(contentPadding.left + contentPadding.right);
        platform::Rect own = rectTransform->rect();
        float ownLength = vertical ? own.height : own.width;
        // Content is at least as long as the view, also for an empty list.
        if (length <= ownLength) length = ownLength;
        platform::Vec2 size = contentRectTransform->sizeDelta();
        contentRectTransform->set_sizeDelta(vertical ? platform::Vec2{size.x, length}
                                                     : platform::Vec2{length, size.y});
        if (isReset) {
            for (Cell* c : Cells)
                platform::DestroyImmediate(c->gameObject());
            Cells.clear();
            if (scrollRect) {
                // The anchor doubles as the start position: (0, 1) is the top of a vertical list,
                // (0, 0) its bottom when reversed, and (1, 0) the right end of a reversed
                // horizontal one.
                scrollRect->set_normalizedPosition(contentRectTransform->anchorMin());
                // There are no rows at this point, so the jump from the old position recycles
                // nothing; the call makes the rows and records the position.
                OnScrolled(scrollRect->normalizedPosition());
            }
            return;
        }
        // The first row keeps its index and is not placed anew. Those after it are numbered and
        // placed again from their predecessor, since sizes may differ with the new records.
        Cell* prev = nullptr;
        for (Cell* c : Cells) {
            if (!prev) {
                UpdateCell(c, c->dataIndex);
            } else {
                UpdateCell(c, prev->dataIndex + 1);
                PlaceAfter(c, prev);
            }
            prev = c;
        }
        FillCells();
    }

    void Awake() override {
        rectTransform = dynamic_cast<platform::RectTransform*>(transform());
        scrollRect = GetComponent<platform::ScrollRect>();
        // On failure contentRectTransform stays null, which makes ReloadData and FillCells return
        // early.
        if (!scrollRect || !scrollRect->content) {
            platform::Log::Error("a list needs a scroll view with content: " +
                                 gameObject()->Path());
            return;
        }
        contentRectTransform = scrollRect->content.get();
        bool vertical = scrollDirection == Direction::Vertical;
        using platform::Vec2;
        // Both anchors share one value on the scroll axis, so sizeDelta there is the content's
        // length itself. On the cross axis they span the whole view.
        Vec2 mn = vertical ? (scrollReverse ? Vec2{0, 0} : Vec2{0, 1})
                           : (scrollReverse ? Vec2{1, 0} : Vec2{0, 0});
        Vec2 mx = vertical ? (scrollReverse ? Vec2{1, 0} : Vec2{1, 1})
                           : (scrollReverse ? Vec2{1, 1} : Vec2{0, 1});
        contentRectTransform->set_anchorMin(mn);
        contentRectTransform->set_anchorMax(mx);
        // The pivot lies on the edge where record 0 stands, so a position of 0 means unscrolled
        // and the first row starts at that edge.
        contentRectTransform->set_pivot({vertical ? 0.5f : (scrollReverse ? 1.0f : 0.0f),
                                         vertical ? (scrollReverse ? 0.0f : 1.0f) : 0.5f});
        contentRectTransform->set_anchoredPosition({0, 0});
        contentRectTransform->set_sizeDelta({0, 0});
        scrollRect->onValueChanged.AddListener([this](platform::Vec2 p) { OnScrolled(p); });
    }

    void Deserialize(platform::FieldReader& f) override {
        f.ReadEnum("scrollDirection", scrollDirection,
                   {{"Vertical", Direction::Vertical}, {"Horizontal", Direction::Horizontal}});
        f.Read("scrollReverse", scrollReverse);
        f.Read("defaultCellSize", defaultCellSize);
        f.Read("spacing", spacing);
        f.Read("activePadding", activePadding);
        std::vector<int> pad;
        // A list of any other length leaves the padding unchanged.
        if (f.Read("contentPadding", pad) && pad.size() == 4)
            contentPadding = {pad[0], pad[1], pad[2], pad[3]};
        f.ReadAsset("cellObject", cellObject);
    }

  protected:
    // Owned by the caller and read at each binding, so it must outlive its use here. After rows
    // are added or removed in place, ReloadData has to be called to renew the content length.
    std::vector<T>* cellData = nullptr;

    // The index is stored even when no record has it, which keeps the chain consecutive. Such a
    // row is switched off and keeps its last size and content.
    void UpdateCell(Cell* cell, int index) {
        cell->dataIndex = index;
        if (index < 0 || index >= static_cast<int>(cellData->size())) {
            cell->gameObject()->SetActive(false);
            return;
        }
        if (scrollDirection == Direction::Vertical)
            cell->set_Height(GetCellSize(index));
        else
            cell->set_Width(GetCellSize(index));
        cell->UpdateContent((*cellData)[static_cast<std::size_t>(index)]);
        // Switched on only after binding, so a reused row does not appear with its old record.
        cell->gameObject()->SetActive(true);
    }

    void PlaceCross(Cell* c) {
        if (scrollDirection == Direction::Vertical)
            c->SetOffsetHorizontal(static_cast<float>(contentPadding.left),
                                   static_cast<float>(contentPadding.right));
        else
            c->SetOffsetVertical(static_cast<float>(contentPadding.top),
                                 static_cast<float>(contentPadding.bottom));
    }

    // Without a predecessor the row starts at the padding. Otherwise it follows at the spacing:
    // after a row whose bottom is -200, spacing 20 puts the new top at -220.
    void PlaceAfter(Cell* c, Cell* r) {
        if (scrollDirection == Direction::Vertical) {
            if (!r)
                scrollReverse ? c->set_Bottom(static_cast<float>(contentPadding.bottom))
                              : c->set_Top(-static_cast<float>(contentPadding.top));
            else
                scrollReverse ? c->set_Bottom(r->Top() + spacing)
                              : c->set_Top(r->Bottom() - spacing);
        } else {
            if (!r)
                scrollReverse ? c->set_Right(-static_cast<float>(contentPadding.right))
                              : c->set_Left(static_cast<float>(contentPadding.left));
            else
                scrollReverse ? c->set_Right(r->Left() - spacing)
                              : c->set_Left(r->Right() + spacing);
        }
        // Comes last, because the edge setters above have just set the cross coordinate to 0.
        PlaceCross(c);
    }

    // The mirror of PlaceAfter, but f must not be null. A following row with its top at -1100 puts
    // this row's bottom at -1080 when the spacing is 20.
    void PlaceBefore(Cell* c, Cell* f) {
        if (scrollDirection == Direction::Vertical)
            scrollReverse ? c->set_Top(f->Bottom() - spacing) : c->set_Bottom(f->Top() + spacing);
        else
            scrollReverse ? c->set_Left(f->Right() + spacing) : c->set_Right(f->Left() - spacing);
        PlaceCross(c);
    }

    Cell* CreateCell(int index) {
        if (!cellObject) {
            platform::Log::Error("a list has no cell template: " + gameObject()->Path());
            return nullptr;
        }
        platform::GameObject* go =
            platform::Instantiate(*cellObject, contentRectTransform->gameObject());
        if (!go) return nullptr;
        Cell* cell = go->GetComponent<Cell>();
        if (!cell) {
            platform::Log::Error("the cell template " + cellObject->path() +
                                 " has no cell component");
            platform::DestroyImmediate(go);
            return nullptr;
        }
        // A row takes the content's anchors, so its edges count from the end where record 0
        // stands. This precedes sizing and placing, which both depend on the anchors.
        cell->SetAnchors(contentRectTransform->anchorMin(), contentRectTransform->anchorMax());
        UpdateCell(cell, index);
        PlaceAfter(cell, Cells.empty() ? nullptr : Cells.back());
        Cells.push_back(cell);
        return cell;
    }

    // Adds rows until the next one would start beyond the band. With a view of 1000, rows of 200
    // and spacing 20, the tails stand at 200, 420, 640, 860 and 1080, so five rows are made. Where
    // records run out, switched-off rows fill the remaining space.
    void FillCells() {
        if (!cellData || !contentRectTransform) return;
        if (Cells.empty() && !CreateCell(0)) return;
        // Limits one call to 1000 further rows, which ends the loop when sizes and spacing do not
        // move the tail forward, as with both at 0.
        int guard = 0;
        while (ActiveTailEdge() >= CellsTailEdge() + spacing && guard++ < 1000)
            if (!CreateCell(Cells.back()->dataIndex + 1)) return;
    }
};

}  // namespace CommonWorkFlow
