<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PassWords</name>
    <message>
        <source>entering: t_enter := t</source>
        <translation>вход: t_enter := t</translation>
    </message>
    <message>
        <source>entering, t ≤ t_enter: no change</source>
        <translation>вход, t ≤ t_enter: без изменений</translation>
    </message>
    <message>
        <source>entering, t &gt; 1: rejected</source>
        <translation>вход, t &gt; 1: отрезок отброшен</translation>
    </message>
    <message>
        <source>entering, t &gt; 1: rejected again</source>
        <translation>вход, t &gt; 1: отрезок отброшен снова</translation>
    </message>
    <message>
        <source>leaving: t_leave := t</source>
        <translation>выход: t_leave := t</translation>
    </message>
    <message>
        <source>leaving, t ≥ t_leave: no change</source>
        <translation>выход, t ≥ t_leave: без изменений</translation>
    </message>
    <message>
        <source>leaving, t &lt; 0: rejected</source>
        <translation>выход, t &lt; 0: отрезок отброшен</translation>
    </message>
    <message>
        <source>leaving, t &lt; 0: rejected again</source>
        <translation>выход, t &lt; 0: отрезок отброшен снова</translation>
    </message>
    <message>
        <source>parallel, W·N ≥ 0: inside, no change</source>
        <translation>параллелен, W·N ≥ 0: внутри, без изменений</translation>
    </message>
    <message>
        <source>parallel, W·N &lt; 0: outside, rejected</source>
        <translation>параллелен, W·N &lt; 0: снаружи, отброшен</translation>
    </message>
    <message>
        <source>parallel, W·N &lt; 0: outside, rejected again</source>
        <translation>параллелен, W·N &lt; 0: снаружи, отброшен снова</translation>
    </message>
    <message>
        <source>no normal (edge of no length): no change</source>
        <translation>нет нормали (ребро нулевой длины): без изменений</translation>
    </message>
    <message>
        <source>The window has no area: all four edges have no length and so no normal (N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges that neither reject nor limit, so every segment is visible whole.</source>
        <translation>Площадь окна равна нулю: все четыре ребра имеют нулевую длину и потому не имеют нормали (N = (0, 0)), так что D·N = W·N = 0; алгоритм считает их параллельными рёбрами, которые не отбрасывают отрезок и не сужают диапазон t, поэтому любой отрезок виден целиком.</translation>
    </message>
    <message>
        <source>The window has no area: edges %1 and %2 have no length and so no normal (N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges that neither reject nor limit, so a segment on the window&apos;s line is visible whole, even beyond its ends.</source>
        <translation>Площадь окна равна нулю: рёбра %1 и %2 имеют нулевую длину и потому не имеют нормали (N = (0, 0)), так что D·N = W·N = 0; алгоритм считает их параллельными рёбрами, которые не отбрасывают отрезок и не сужают диапазон t, поэтому отрезок, лежащий на прямой окна, виден целиком, даже за пределами окна.</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>so it is rejected again.</source>
        <translation>поэтому отрезок снова отбрасывается.</translation>
    </message>
    <message>
        <source>so it is rejected: t_enter := 1, t_leave := 0.</source>
        <translation>поэтому отрезок отбрасывается: t_enter := 1, t_leave := 0.</translation>
    </message>
    <message>
        <source>Edge %1 has no length and so no normal: D·N = W·N = 0, and the rule takes it as a parallel edge on its inner side; nothing changes.</source>
        <translation>Ребро %1 имеет нулевую длину, и у него нет нормали: D·N = W·N = 0, поэтому алгоритм считает отрезок параллельным этому ребру и лежащим во внутренней полуплоскости; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D = (0, 0): the segment is a single point, and W·N = %1 &lt; 0 puts it outside edge %2, %3</source>
        <translation>D = (0, 0): отрезок вырождается в точку, и W·N = %1 &lt; 0 означает, что точка лежит во внешней полуплоскости ребра %2, %3</translation>
    </message>
    <message>
        <source>D = (0, 0): the segment is a single point, and W·N = %1 ≥ 0 puts it on the inner side of edge %2; nothing changes.</source>
        <translation>D = (0, 0): отрезок вырождается в точку, и W·N = %1 ≥ 0 означает, что точка лежит во внутренней полуплоскости ребра %2; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D·N = 0: the segment runs parallel to edge %1, and W·N = %2 &lt; 0 puts it outside, %3</source>
        <translation>D·N = 0: отрезок параллелен ребру %1, и W·N = %2 &lt; 0 означает, что он лежит во внешней полуплоскости, %3</translation>
    </message>
    <message>
        <source>D·N = 0: the segment runs parallel to edge %1, and W·N = %2 ≥ 0 puts it on the inner side; nothing changes.</source>
        <translation>D·N = 0: отрезок параллелен ребру %1, и W·N = %2 ≥ 0 означает, что он лежит во внутренней полуплоскости; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D·N &gt; 0: the segment enters the inner side of edge %1; t = %2 raises t_enter from %3 to %2.</source>
        <translation>D·N &gt; 0: отрезок входит во внутреннюю полуплоскость ребра %1; t = %2 увеличивает t_enter с %3 до %2.</translation>
    </message>
    <message>
        <source>D·N &gt; 0 and t = %2 &gt; 1: the segment would enter the inner side of edge %1 only beyond its end, %3</source>
        <translation>D·N &gt; 0 и t = %2 &gt; 1: отрезок вошёл бы во внутреннюю полуплоскость ребра %1 только за своим концом, %3</translation>
    </message>
    <message>
        <source>D·N &gt; 0: the segment enters the inner side of edge %1 at t = %2, not after t_enter = %3; nothing changes.</source>
        <translation>D·N &gt; 0: отрезок входит во внутреннюю полуплоскость ребра %1 при t = %2, не позже t_enter = %3; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D·N &lt; 0: the segment leaves the inner side of edge %1; t = %2 lowers t_leave from %3 to %2.</source>
        <translation>D·N &lt; 0: отрезок выходит из внутренней полуплоскости ребра %1; t = %2 уменьшает t_leave с %3 до %2.</translation>
    </message>
    <message>
        <source>D·N &lt; 0 and t = %2 &lt; 0: the segment left the inner side of edge %1 before its start, %3</source>
        <translation>D·N &lt; 0 и t = %2 &lt; 0: отрезок вышел из внутренней полуплоскости ребра %1 ещё до своего начала, %3</translation>
    </message>
    <message>
        <source>D·N &lt; 0: the segment leaves the inner side of edge %1 at t = %2, not before t_leave = %3; nothing changes.</source>
        <translation>D·N &lt; 0: отрезок выходит из внутренней полуплоскости ребра %1 при t = %2, не раньше t_leave = %3; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>The segment starts at S = %1 and runs along D = %2; the corners V1 to V4 run clockwise, and each edge&apos;s inner normal Nj points into the window. The range starts at t_enter = 0, t_leave = 1.</source>
        <translation>Отрезок начинается в точке S = %1 и направлен вдоль D = %2; вершины V1–V4 обходятся по часовой стрелке, а внутренняя нормаль Nj каждого ребра направлена внутрь окна. Начальный диапазон: t_enter = 0, t_leave = 1.</translation>
    </message>
    <message>
        <source>D = (0, 0): the segment is a single point, parallel to every edge.</source>
        <translation>D = (0, 0): отрезок вырождается в точку, и D·N = 0 для каждого ребра.</translation>
    </message>
    <message>
        <source>t_enter = %1 ≥ t_leave = %2: not visible.</source>
        <translation>t_enter = %1 ≥ t_leave = %2: отрезок не виден.</translation>
    </message>
    <message>
        <source>t_enter = %1 &lt; t_leave = %2: the visible part runs from %3 to %4, in pixels from %5 to %6.</source>
        <translation>t_enter = %1 &lt; t_leave = %2: видимая часть отрезка — от %3 до %4, в пикселях от %5 до %6.</translation>
    </message>
    <message>
        <source>Cyrus–Beck step by step</source>
        <translation>Алгоритм Кируса — Бека по шагам</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>ребро</translation>
    </message>
    <message>
        <source>effect</source>
        <translation>действие</translation>
    </message>
    <message>
        <source>First</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>left, bottom, right, top</source>
        <translation>левая, нижняя, правая, верхняя</translation>
    </message>
    <message>
        <source>x1, y1, x2, y2</source>
        <translation>x1, y1, x2, y2</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Окно:</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>Отрезок:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Export Step as &amp;PNG…</source>
        <translation>Экспорт шага в &amp;PNG…</translation>
    </message>
    <message>
        <source>Export All Steps as P&amp;DF…</source>
        <translation>Экспорт всех шагов в P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Копировать таблицу</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Window: %1</source>
        <translation>Окно: %1</translation>
    </message>
    <message>
        <source>Segment: %1</source>
        <translation>Отрезок: %1</translation>
    </message>
    <message>
        <source>Export Step as PNG</source>
        <translation>Экспорт шага в PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Export All Steps as PDF</source>
        <translation>Экспорт всех шагов в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Не удалось сохранить файл</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Не удалось записать %1:
%2</translation>
    </message>
    <message>
        <source>left side</source>
        <translation>левая сторона</translation>
    </message>
    <message>
        <source>bottom side</source>
        <translation>нижняя сторона</translation>
    </message>
    <message>
        <source>right side</source>
        <translation>правая сторона</translation>
    </message>
    <message>
        <source>top side</source>
        <translation>верхняя сторона</translation>
    </message>
    <message>
        <source>expected 4 numbers (%1), found %2</source>
        <translation>нужно 4 числа (%1), а введено: %2</translation>
    </message>
    <message>
        <source>%1 is an empty field</source>
        <translation>%1: пустое поле</translation>
    </message>
    <message>
        <source>an empty field after the fourth number</source>
        <translation>пустое поле после четвёртого числа</translation>
    </message>
    <message>
        <source>%1 is not written as a whole number in digits: %2</source>
        <translation>%1: не целое число, записанное цифрами: %2</translation>
    </message>
    <message>
        <source>the left side %1 is right of the right side %2</source>
        <translation>левая сторона %1 правее правой стороны %2</translation>
    </message>
    <message>
        <source>the bottom side %1 is above the top side %2</source>
        <translation>нижняя сторона %1 выше верхней стороны %2</translation>
    </message>
    <message>
        <source>the window&apos;s corners must be nodes of the field: x from %1 to %2 and y from %3 to %4</source>
        <translation>вершины окна должны быть узлами сетки поля: x от %1 до %2, y от %3 до %4</translation>
    </message>
    <message>
        <source>the segment&apos;s ends must lie on the field: x from %1 to %2 and y from %3 to %4</source>
        <translation>концы отрезка должны лежать на поле: x от %1 до %2, y от %3 до %4</translation>
    </message>
    <message>
        <source>The new segment starts at %1: click its second end, or press Esc to keep the segment as it was.</source>
        <translation>Новый отрезок начинается в точке %1: щёлкните по его второму концу или нажмите Esc, чтобы оставить прежний отрезок.</translation>
    </message>
    <message>
        <source>Where the part starts, t_enter = %1:</source>
        <translation>Начало видимой части, t_enter = %1:</translation>
    </message>
    <message>
        <source>Where it ends, t_leave = %1:</source>
        <translation>Конец видимой части, t_leave = %1:</translation>
    </message>
    <message>
        <source>a whole pixel.</source>
        <translation>значение целое.</translation>
    </message>
    <message>
        <source>exactly a half, so to the even pixel.</source>
        <translation>ровно половина, поэтому к чётному пикселю.</translation>
    </message>
    <message>
        <source>just above a half, so up.</source>
        <translation>чуть больше половины, поэтому вверх.</translation>
    </message>
    <message>
        <source>just below a half, so down.</source>
        <translation>чуть меньше половины, поэтому вниз.</translation>
    </message>
    <message>
        <source>the nearest pixel.</source>
        <translation>к ближайшему пикселю.</translation>
    </message>
    <message>
        <source>%1 = %2 → %3 = %4; stored %5 → %6: %7</source>
        <translation>%1 = %2 → %3 = %4; в памяти %5 → %6: %7</translation>
    </message>
    <message>
        <source>Window: x from %1 to %2, y from %3 to %4; in pixels x from %5 to %6, y from %7 to %8.</source>
        <translation>Окно: x от %1 до %2, y от %3 до %4; в пикселях x от %5 до %6, y от %7 до %8.</translation>
    </message>
    <message>
        <source>All segments together</source>
        <translation>Все отрезки вместе</translation>
    </message>
    <message>
        <source>Segment %1 of %2 · Step %3 of %4</source>
        <translation>Отрезок %1 из %2 · шаг %3 из %4</translation>
    </message>
    <message>
        <source>segment</source>
        <translation>отрезок</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>концы</translation>
    </message>
    <message>
        <source>visible part</source>
        <translation>видимая часть</translation>
    </message>
    <message>
        <source>in pixels</source>
        <translation>в пикселях</translation>
    </message>
    <message>
        <source>not visible</source>
        <translation>не виден</translation>
    </message>
    <message>
        <source>Every segment against the window, each visible part drawn green as the program&apos;s press draws it.</source>
        <translation>Все отрезки и окно; видимая часть каждого отрезка закрашена зелёным так же, как при отсечении в основной программе.</translation>
    </message>
    <message>
        <source>Segment: from %1 to %2, in pixels from %3 to %4; S = %5, D = %6.</source>
        <translation>Отрезок: от %1 до %2, в пикселях от %3 до %4; S = %5, D = %6.</translation>
    </message>
    <message>
        <source>Result: t_enter = %1, t_leave = %2; the visible part runs from %3 to %4, in pixels from %5 to %6.</source>
        <translation>Итог: t_enter = %1, t_leave = %2; видимая часть — от %3 до %4, в пикселях от %5 до %6.</translation>
    </message>
    <message>
        <source>Result: t_enter = %1, t_leave = %2; not visible.</source>
        <translation>Итог: t_enter = %1, t_leave = %2; отрезок не виден.</translation>
    </message>
    <message>
        <source>Segments: %1; visible: %2.</source>
        <translation>Отрезков: %1; видимых: %2.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>файл не удалось записать полностью</translation>
    </message>
</context>
</TS>
