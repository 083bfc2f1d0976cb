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
        <translation>вход, t &gt; 1: отрезок снова отброшен</translation>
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
        <translation>выход, t &lt; 0: отрезок снова отброшен</translation>
    </message>
    <message>
        <source>parallel, W·N ≥ 0: inside, no change</source>
        <translation>параллелен, W·N ≥ 0: внутри, без изменений</translation>
    </message>
    <message>
        <source>parallel, W·N &lt; 0: outside, rejected</source>
        <translation>параллелен, W·N &lt; 0: снаружи, отрезок отброшен</translation>
    </message>
    <message>
        <source>parallel, W·N &lt; 0: outside, rejected again</source>
        <translation>параллелен, W·N &lt; 0: снаружи, отрезок снова отброшен</translation>
    </message>
    <message>
        <source>no normal (edge of no length): no change</source>
        <translation>нет нормали (ребро нулевой длины): без изменений</translation>
    </message>
    <message>
        <source>The window has no area: all four edges have no length and so no normal (N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges that neither reject nor limit, so every segment is visible whole.</source>
        <translation>Площадь окна равна нулю: все четыре ребра имеют нулевую длину и потому не имеют нормали (N&#xa0;=&#xa0;(0; 0)), так что D·N&#xa0;=&#xa0;W·N&#xa0;=&#xa0;0; алгоритм считает их параллельными рёбрами, которые не отбрасывают отрезок и не сужают диапазон t, поэтому любой отрезок виден целиком.</translation>
    </message>
    <message>
        <source>The window has no area: edges %1 and %2 have no length and so no normal (N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges that neither reject nor limit, so a segment on the window&apos;s line is visible whole, even beyond its ends.</source>
        <translation>Площадь окна равна нулю: рёбра %1 и %2 имеют нулевую длину и потому не имеют нормали (N&#xa0;=&#xa0;(0; 0)), так что D·N&#xa0;=&#xa0;W·N&#xa0;=&#xa0;0; алгоритм считает их параллельными рёбрами, которые не отбрасывают отрезок и не сужают диапазон t, поэтому отрезок, лежащий на прямой, содержащей окно, виден целиком&#xa0;— даже за пределами окна.</translation>
    </message>
    <message>
        <source>The window has no area: all its edges have no length and so no normal (N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges that neither reject nor limit, so every segment is visible whole.</source>
        <translation>Площадь окна равна нулю: все его рёбра имеют нулевую длину и потому не имеют нормали (N&#xa0;=&#xa0;(0; 0)), так что D·N&#xa0;=&#xa0;W·N&#xa0;=&#xa0;0; алгоритм считает их параллельными рёбрами, которые не отбрасывают отрезок и не сужают диапазон t, поэтому любой отрезок виден целиком.</translation>
    </message>
    <message>
        <source>The window has no area: its vertices lie on one line, and the normals of its edges stand across that line, some one way and some the other. A segment off the line is not visible: it is rejected, or enters and leaves at the same t. A segment on the line has D·N = W·N = 0 at every edge, which neither rejects nor limits, so it is visible whole, even beyond the window&apos;s ends.</source>
        <translation>Площадь окна равна нулю: его вершины лежат на одной прямой, а нормали рёбер перпендикулярны ей и направлены одни в одну сторону, другие&#xa0;— в противоположную. Отрезок вне этой прямой не виден: он отбрасывается либо входит и выходит при одном и том же t. Для отрезка на этой прямой D·N&#xa0;=&#xa0;W·N&#xa0;=&#xa0;0 на каждом ребре, что не отбрасывает его и не сужает диапазон t, поэтому он виден целиком&#xa0;— даже за пределами окна.</translation>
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
        <translation>Ребро %1 имеет нулевую длину, и у него нет нормали: D·N&#xa0;=&#xa0;W·N&#xa0;=&#xa0;0, поэтому алгоритм считает отрезок параллельным этому ребру и лежащим во внутренней полуплоскости; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D = (0, 0): the segment is a single point, and W·N = %1 &lt; 0 puts it outside edge %2, %3</source>
        <translation>D&#xa0;=&#xa0;(0; 0): отрезок вырождается в точку, и W·N&#xa0;=&#xa0;%1 &lt; 0 означает, что точка лежит во внешней полуплоскости ребра %2, %3</translation>
    </message>
    <message>
        <source>D = (0, 0): the segment is a single point, and W·N = %1 ≥ 0 puts it on the inner side of edge %2; nothing changes.</source>
        <translation>D&#xa0;=&#xa0;(0; 0): отрезок вырождается в точку, и W·N&#xa0;=&#xa0;%1 ≥ 0 означает, что точка лежит во внутренней полуплоскости ребра %2; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D·N = 0: the segment runs parallel to edge %1, and W·N = %2 &lt; 0 puts it outside, %3</source>
        <translation>D·N&#xa0;=&#xa0;0: отрезок параллелен ребру %1, и W·N&#xa0;=&#xa0;%2 &lt; 0 означает, что он лежит во внешней полуплоскости, %3</translation>
    </message>
    <message>
        <source>D·N = 0: the segment runs parallel to edge %1, and W·N = %2 ≥ 0 puts it on the inner side; nothing changes.</source>
        <translation>D·N&#xa0;=&#xa0;0: отрезок параллелен ребру %1, и W·N&#xa0;=&#xa0;%2 ≥ 0 означает, что он лежит во внутренней полуплоскости; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D·N &gt; 0: the segment enters the inner side of edge %1; t = %2 raises t_enter from %3 to %2.</source>
        <translation>D·N &gt; 0: отрезок входит во внутреннюю полуплоскость ребра %1; t&#xa0;=&#xa0;%2 увеличивает t_enter с %3 до %2.</translation>
    </message>
    <message>
        <source>D·N &gt; 0 and t = %2 &gt; 1: the segment would enter the inner side of edge %1 only beyond its end, %3</source>
        <translation>D·N &gt; 0 и t&#xa0;=&#xa0;%2 &gt; 1: прямая отрезка входит во внутреннюю полуплоскость ребра %1 лишь за концом отрезка, %3</translation>
    </message>
    <message>
        <source>D·N &gt; 0: the segment enters the inner side of edge %1 at t = %2, not after t_enter = %3; nothing changes.</source>
        <translation>D·N &gt; 0: отрезок входит во внутреннюю полуплоскость ребра %1 при t&#xa0;=&#xa0;%2, не позже t_enter&#xa0;=&#xa0;%3; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>D·N &lt; 0: the segment leaves the inner side of edge %1; t = %2 lowers t_leave from %3 to %2.</source>
        <translation>D·N &lt; 0: отрезок выходит из внутренней полуплоскости ребра %1; t&#xa0;=&#xa0;%2 уменьшает t_leave с %3 до %2.</translation>
    </message>
    <message>
        <source>D·N &lt; 0 and t = %2 &lt; 0: the segment left the inner side of edge %1 before its start, %3</source>
        <translation>D·N &lt; 0 и t&#xa0;=&#xa0;%2 &lt; 0: прямая отрезка выходит из внутренней полуплоскости ребра %1 ещё до начала отрезка, %3</translation>
    </message>
    <message>
        <source>D·N &lt; 0: the segment leaves the inner side of edge %1 at t = %2, not before t_leave = %3; nothing changes.</source>
        <translation>D·N &lt; 0: отрезок выходит из внутренней полуплоскости ребра %1 при t&#xa0;=&#xa0;%2, не раньше t_leave&#xa0;=&#xa0;%3; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>The segment starts at S = %1 and runs along D = %2; the corners V1 to V%3 run clockwise, and each edge&apos;s inner normal Nj points into the window. The range starts at t_enter = 0, t_leave = 1.</source>
        <translation>Отрезок начинается в точке S&#xa0;=&#xa0;%1, его направляющий вектор D&#xa0;=&#xa0;%2; вершины V1–V%3 обходятся по часовой стрелке, а внутренняя нормаль Nj каждого ребра направлена внутрь окна. Начальный диапазон: t_enter&#xa0;=&#xa0;0, t_leave&#xa0;=&#xa0;1.</translation>
    </message>
    <message>
        <source>D = (0, 0): the segment is a single point, parallel to every edge.</source>
        <translation>D&#xa0;=&#xa0;(0; 0): отрезок вырождается в точку, и D·N&#xa0;=&#xa0;0 для каждого ребра.</translation>
    </message>
    <message>
        <source>t_enter = %1 ≥ t_leave = %2: not visible.</source>
        <translation>t_enter&#xa0;=&#xa0;%1 ≥ t_leave&#xa0;=&#xa0;%2: отрезок не виден.</translation>
    </message>
    <message>
        <source>t_enter = %1 &lt; t_leave = %2: the visible part runs from %3 to %4, in pixels from %5 to %6.</source>
        <translation>t_enter&#xa0;=&#xa0;%1 &lt; t_leave&#xa0;=&#xa0;%2: видимая часть отрезка&#xa0;— от %3 до %4, в пикселях от %5 до %6.</translation>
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
        <translation>вывод</translation>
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
        <translation>Экспорт &amp;шага в PNG…</translation>
    </message>
    <message>
        <source>Export All Steps as P&amp;DF…</source>
        <translation>&amp;Экспорт всех шагов в PDF…</translation>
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
        <translation>лишняя запятая после четвёртого числа</translation>
    </message>
    <message>
        <source>%1 is not written as a whole number in digits: %2</source>
        <translation>%1: нужно целое число, записанное цифрами, а введено %2</translation>
    </message>
    <message>
        <source>the left side %1 is right of the right side %2</source>
        <translation>левая сторона (x&#xa0;=&#xa0;%1) правее правой (x&#xa0;=&#xa0;%2)</translation>
    </message>
    <message>
        <source>the bottom side %1 is above the top side %2</source>
        <translation>нижняя сторона (y&#xa0;=&#xa0;%1) выше верхней (y&#xa0;=&#xa0;%2)</translation>
    </message>
    <message>
        <source>the window&apos;s corners must be nodes of the field: x from %1 to %2 and y from %3 to %4</source>
        <translation>вершины окна должны лежать в узлах сетки: x от %1 до %2, y от %3 до %4</translation>
    </message>
    <message>
        <source>the segment&apos;s ends must lie on the field: x from %1 to %2 and y from %3 to %4</source>
        <translation>концы отрезка должны лежать на поле: x от %1 до %2, y от %3 до %4</translation>
    </message>
    <message>
        <source>The new segment starts at %1: click its second end, or press Esc to keep the segment as it was.</source>
        <translation>Новый отрезок начинается в точке %1: щёлкните там, где будет второй конец, или нажмите Esc, чтобы оставить прежний отрезок.</translation>
    </message>
    <message>
        <source>Where the part starts, t_enter = %1:</source>
        <translation>Начало видимой части, t_enter&#xa0;=&#xa0;%1:</translation>
    </message>
    <message>
        <source>Where it ends, t_leave = %1:</source>
        <translation>Конец видимой части, t_leave&#xa0;=&#xa0;%1:</translation>
    </message>
    <message>
        <source>a whole pixel.</source>
        <translation>уже целое, округлять не нужно.</translation>
    </message>
    <message>
        <source>exactly a half, so to the even pixel.</source>
        <translation>ровно половина&#xa0;— округляем до чётного.</translation>
    </message>
    <message>
        <source>just above a half, so up.</source>
        <translation>чуть больше половины&#xa0;— округляем вверх.</translation>
    </message>
    <message>
        <source>just below a half, so down.</source>
        <translation>чуть меньше половины&#xa0;— округляем вниз.</translation>
    </message>
    <message>
        <source>the nearest pixel.</source>
        <translation>округляем до ближайшего целого.</translation>
    </message>
    <message>
        <source>%1 = %2 → %3 = %4; stored %5 → %6: %7</source>
        <translation>%1&#xa0;=&#xa0;%2 → %3&#xa0;=&#xa0;%4; в памяти %5 → %6: %7</translation>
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
        <translation>Все отрезки относительно окна; видимая часть каждого выделена зелёным (как после «Отсечь отрезки» в основной программе).</translation>
    </message>
    <message>
        <source>Segment: from %1 to %2, in pixels from %3 to %4; S = %5, D = %6.</source>
        <translation>Отрезок: от %1 до %2, в пикселях от %3 до %4; S&#xa0;=&#xa0;%5, D&#xa0;=&#xa0;%6.</translation>
    </message>
    <message>
        <source>Result: t_enter = %1, t_leave = %2; the visible part runs from %3 to %4, in pixels from %5 to %6.</source>
        <translation>Итог: t_enter&#xa0;=&#xa0;%1, t_leave&#xa0;=&#xa0;%2; видимая часть&#xa0;— от %3 до %4, в пикселях от %5 до %6.</translation>
    </message>
    <message>
        <source>Result: t_enter = %1, t_leave = %2; not visible.</source>
        <translation>Итог: t_enter&#xa0;=&#xa0;%1, t_leave&#xa0;=&#xa0;%2; отрезок не виден.</translation>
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
    <message>
        <source>case</source>
        <translation>случай</translation>
    </message>
    <message>
        <source>action</source>
        <translation>действие</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>виден</translation>
    </message>
    <message>
        <source>visible?</source>
        <translation>виден?</translation>
    </message>
    <message>
        <source>The visible part, x, y:</source>
        <translation>Концы видимой части (x; y):</translation>
    </message>
    <message>
        <source>In pixels:</source>
        <translation>В пикселях:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Work edge %1 out: W = S − V%1, D·N and W·N with N%1, t = −W·N / D·N where D·N ≠ 0, and what the edge does. Then Check, or Show.</source>
        <translation>Ребро %1: вычислите W&#xa0;=&#xa0;S&#xa0;−&#xa0;V%1, D·N и W·N (с нормалью N%1), t&#xa0;=&#xa0;−W·N / D·N (если D·N ≠ 0) и сделайте вывод по ребру. Затем нажмите «Проверить» или «Показать».</translation>
    </message>
    <message>
        <source>Now the result: t_enter, t_leave, whether a part is visible, and where its ends are, in grid units and in pixels. Then Check, or Show.</source>
        <translation>Теперь итог: t_enter, t_leave, видна ли часть отрезка и где её концы&#xa0;— в единицах сетки и в пикселях. Затем нажмите «Проверить» или «Показать».</translation>
    </message>
    <message>
        <source>Corners: %1; inner normals: %2.</source>
        <translation>Вершины: %1; внутренние нормали: %2.</translation>
    </message>
    <message>
        <source>entering</source>
        <translation>вход</translation>
    </message>
    <message>
        <source>leaving</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>параллелен</translation>
    </message>
    <message>
        <source>no normal</source>
        <translation>нет нормали</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>отрезок отброшен</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>no t</source>
        <translation>нет t</translation>
    </message>
    <message>
        <source>it follows from your W, which is wrong: recheck W.</source>
        <translation>это следствие ошибки в W: проверьте W.</translation>
    </message>
    <message>
        <source>it follows from your D·N: recheck D·N.</source>
        <translation>это следствие ошибки в D·N: проверьте D·N.</translation>
    </message>
    <message>
        <source>it follows from your W·N: recheck W·N.</source>
        <translation>это следствие ошибки в W·N: проверьте W·N.</translation>
    </message>
    <message>
        <source>it follows from your D·N and W·N: recheck both.</source>
        <translation>это следствие ошибок в D·N и W·N: проверьте их.</translation>
    </message>
    <message>
        <source>it follows from your t: recheck t.</source>
        <translation>это следствие ошибки в t: проверьте t.</translation>
    </message>
    <message>
        <source>V%1 − S instead of S − V%1: the signs are reversed.</source>
        <translation>V%1&#xa0;−&#xa0;S вместо S&#xa0;−&#xa0;V%1: знаки перепутаны.</translation>
    </message>
    <message>
        <source>it follows from V%1 − S: W is S − V%1.</source>
        <translation>получено из V%1&#xa0;−&#xa0;S, а W&#xa0;=&#xa0;S&#xa0;−&#xa0;V%1.</translation>
    </message>
    <message>
        <source>S − V%1 is taken at the edge&apos;s other end: the table&apos;s W is S − V%2 (both give the same W·N).</source>
        <translation>S&#xa0;−&#xa0;V%1 отсчитано от другого конца ребра; в таблице W&#xa0;=&#xa0;S&#xa0;−&#xa0;V%2 (W·N от этого не меняется).</translation>
    </message>
    <message>
        <source>the minus sign of t = −W·N / D·N is dropped.</source>
        <translation>потерян минус в формуле t&#xa0;=&#xa0;−W·N / D·N.</translation>
    </message>
    <message>
        <source>upside down: t = −W·N / D·N, W·N over D·N.</source>
        <translation>дробь перевёрнута: t&#xa0;=&#xa0;−W·N / D·N, W·N в числителе.</translation>
    </message>
    <message>
        <source>D·N = 0: the segment runs parallel to the edge and meets its line nowhere: no t (write —).</source>
        <translation>D·N&#xa0;=&#xa0;0: прямая отрезка параллельна прямой ребра, точки пересечения нет&#xa0;— t не существует (поставьте прочерк «—»).</translation>
    </message>
    <message>
        <source>D·N ≠ 0, so the segment&apos;s line meets the edge&apos;s line: t = −W·N / D·N.</source>
        <translation>D·N ≠ 0, значит, прямая отрезка пересекает прямую ребра: t&#xa0;=&#xa0;−W·N / D·N.</translation>
    </message>
    <message>
        <source>entering and leaving swapped: the sign of D·N read the wrong way (D·N &gt; 0 enters the inner side, D·N &lt; 0 leaves it).</source>
        <translation>вход и выход перепутаны: знак D·N истолкован неверно (при D·N &gt; 0 отрезок входит во внутреннюю полуплоскость, при D·N &lt; 0&#xa0;— выходит из неё).</translation>
    </message>
    <message>
        <source>max and min swapped: t_enter only grows, t_enter := max(t_enter, t).</source>
        <translation>перепутаны max и min: t_enter может только увеличиваться, t_enter := max(t_enter, t).</translation>
    </message>
    <message>
        <source>max and min swapped: t_leave only shrinks, t_leave := min(t_leave, t).</source>
        <translation>перепутаны max и min: t_leave может только уменьшаться, t_leave := min(t_leave, t).</translation>
    </message>
    <message>
        <source>a t outside [0, 1] kept: an entering t &gt; 1 lies beyond the segment&apos;s end, so the segment is rejected.</source>
        <translation>t вне [0; 1] не отброшено: точка входа с t &gt; 1 лежит за концом отрезка, поэтому отрезок отбрасывается.</translation>
    </message>
    <message>
        <source>a t outside [0, 1] kept: a leaving t &lt; 0 lies before the segment&apos;s start, so the segment is rejected.</source>
        <translation>t вне [0; 1] не отброшено: точка выхода с t &lt; 0 лежит до начала отрезка, поэтому отрезок отбрасывается.</translation>
    </message>
    <message>
        <source>max and min swapped, and a t outside [0, 1] kept: an entering t &gt; 1 rejects the segment.</source>
        <translation>перепутаны max и min, и t вне [0; 1] не отброшено: t входа &gt; 1 отбрасывает отрезок.</translation>
    </message>
    <message>
        <source>max and min swapped, and a t outside [0, 1] kept: a leaving t &lt; 0 rejects the segment.</source>
        <translation>перепутаны max и min, и t вне [0; 1] не отброшено: t выхода &lt; 0 отбрасывает отрезок.</translation>
    </message>
    <message>
        <source>an entering t = 1 is the segment&apos;s end, not beyond it: it rejects nothing.</source>
        <translation>t входа&#xa0;=&#xa0;1&#xa0;— это конец отрезка, а не точка за ним: отрезок не отбрасывается.</translation>
    </message>
    <message>
        <source>a leaving t = 0 is the segment&apos;s start, not before it: it rejects nothing.</source>
        <translation>t выхода&#xa0;=&#xa0;0&#xa0;— это начало отрезка, а не точка до него: отрезок не отбрасывается.</translation>
    </message>
    <message>
        <source>W·N = 0: the segment lies on the edge&apos;s line, which counts as the inner side: no change.</source>
        <translation>W·N&#xa0;=&#xa0;0: отрезок лежит на прямой ребра, а она считается частью внутренней полуплоскости; диапазон t не меняется.</translation>
    </message>
    <message>
        <source>W = S − V%1 = %2 − %3.</source>
        <translation>W&#xa0;=&#xa0;S&#xa0;−&#xa0;V%1&#xa0;=&#xa0;%2&#xa0;−&#xa0;%3.</translation>
    </message>
    <message>
        <source>D·N = D · N%1 = %2 · %3: Dx·Nx + Dy·Ny.</source>
        <translation>D·N&#xa0;=&#xa0;D · N%1&#xa0;=&#xa0;%2 · %3: Dx·Nx + Dy·Ny.</translation>
    </message>
    <message>
        <source>W·N = W · N%1, with N%1 = %2: Wx·Nx + Wy·Ny.</source>
        <translation>W·N&#xa0;=&#xa0;W · N%1, где N%1&#xa0;=&#xa0;%2: Wx·Nx + Wy·Ny.</translation>
    </message>
    <message>
        <source>entering or leaving by the sign of D·N (parallel when D·N = 0); then t against t_enter = %1 and t_leave = %2, and against [0, 1].</source>
        <translation>вход или выход&#xa0;— по знаку D·N (при D·N&#xa0;=&#xa0;0 ребро параллельно); затем сравните t с t_enter&#xa0;=&#xa0;%1 и t_leave&#xa0;=&#xa0;%2, а также с промежутком [0; 1].</translation>
    </message>
    <message>
        <source>Export &amp;Worksheet…</source>
        <translation>Экспорт &amp;листа заданий…</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Практика</translation>
    </message>
    <message>
        <source>&amp;Practise This Problem</source>
        <translation>&amp;Решать самостоятельно</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>П&amp;оказать</translation>
    </message>
    <message>
        <source>&amp;New Problem</source>
        <translation>&amp;Новая задача</translation>
    </message>
    <message>
        <source>Check this step, or Show it, before going on.</source>
        <translation>Прежде чем идти дальше, нажмите «Проверить» или «Показать».</translation>
    </message>
    <message>
        <source>Seed %1 · problem %2</source>
        <translation>Набор %1 · задача %2</translation>
    </message>
    <message>
        <source>Right: every cell.</source>
        <translation>Всё верно: все ячейки заполнены правильно.</translation>
    </message>
    <message>
        <source>not filled in.</source>
        <translation>не заполнено.</translation>
    </message>
    <message>
        <source>A cell that cannot be read does not count as a check.</source>
        <translation>Проверка с нераспознанной ячейкой не засчитывается.</translation>
    </message>
    <message>
        <source>visible or not</source>
        <translation>виден ли отрезок</translation>
    </message>
    <message>
        <source>start x</source>
        <translation>x начала</translation>
    </message>
    <message>
        <source>start y</source>
        <translation>y начала</translation>
    </message>
    <message>
        <source>end x</source>
        <translation>x конца</translation>
    </message>
    <message>
        <source>end y</source>
        <translation>y конца</translation>
    </message>
    <message>
        <source>start x in pixels</source>
        <translation>x начала в пикселях</translation>
    </message>
    <message>
        <source>start y in pixels</source>
        <translation>y начала в пикселях</translation>
    </message>
    <message>
        <source>end x in pixels</source>
        <translation>x конца в пикселях</translation>
    </message>
    <message>
        <source>end y in pixels</source>
        <translation>y конца в пикселях</translation>
    </message>
    <message>
        <source>Export Worksheet</source>
        <translation>Экспорт листа заданий</translation>
    </message>
    <message>
        <source>Problems on the worksheet:</source>
        <translation>Число задач на листе:</translation>
    </message>
    <message>
        <source>t_enter = __________    t_leave = __________    visible: yes / no</source>
        <translation>t_enter&#xa0;=&#xa0;__________    t_leave&#xa0;=&#xa0;__________    отрезок виден: да / нет</translation>
    </message>
    <message>
        <source>The visible part from (______, ______) to (______, ______), in pixels from (______, ______) to (______, ______).</source>
        <translation>Видимая часть от (______; ______) до (______; ______), в пикселях от (______; ______) до (______; ______).</translation>
    </message>
    <message>
        <source>Answer key · seed %1</source>
        <translation>Ответы · набор %1</translation>
    </message>
    <message>
        <source>Cyrus–Beck worksheet, seed %1</source>
        <translation>Алгоритм Кируса&#xa0;— Бека: лист заданий, набор %1</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Вывод:</translation>
    </message>
    <message>
        <source>a/b or —</source>
        <translation>a/b или&#xa0;—</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>Решить &amp;заново</translation>
    </message>
    <message>
        <source>Su&amp;mmary</source>
        <translation>&amp;Итоги</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>The work on this problem is not finished. Throw it away?</source>
        <translation>Решение этой задачи не закончено. Отказаться от него?</translation>
    </message>
    <message>
        <source>Practice summary</source>
        <translation>Итоги практики</translation>
    </message>
    <message>
        <source>No problem finished yet.</source>
        <translation>Пока не решено ни одной задачи.</translation>
    </message>
    <message>
        <source>D·N = 0: the segment runs parallel to the edge, neither entering nor leaving, and the sign of W·N decides: W·N ≥ 0 is the inner side, no change; W·N &lt; 0 is outside, rejected.</source>
        <translation>D·N&#xa0;=&#xa0;0: отрезок параллелен ребру&#xa0;— это не вход и не выход, и всё решает знак W·N: при W·N ≥ 0 отрезок во внутренней полуплоскости, диапазон t не меняется; при W·N &lt; 0 он снаружи и отбрасывается.</translation>
    </message>
    <message>
        <source>D·N ≠ 0: the segment&apos;s line crosses the edge&apos;s line, so the edge is entering (D·N &gt; 0) or leaving (D·N &lt; 0), not parallel.</source>
        <translation>D·N ≠ 0: прямая отрезка пересекает прямую ребра, значит, это вход (D·N &gt; 0) или выход (D·N &lt; 0), а не параллельность.</translation>
    </message>
    <message>
        <source>an earlier edge rejected the segment: t_enter = 1 and t_leave = 0 stay, and a t within [0, 1] moves neither.</source>
        <translation>отрезок уже отброшен одним из предыдущих рёбер: t_enter&#xa0;=&#xa0;1 и t_leave&#xa0;=&#xa0;0 остаются, и t из промежутка [0; 1] их не меняет.</translation>
    </message>
    <message>
        <source>a whole number: D·N and W·N are sums of products of whole numbers.</source>
        <translation>здесь нужно целое число: D·N и W·N&#xa0;— суммы произведений целых чисел.</translation>
    </message>
    <message>
        <source>t = −W·N / D·N, as a fraction or a decimal.</source>
        <translation>t&#xa0;=&#xa0;−W·N / D·N: запишите обыкновенной дробью или десятичной.</translation>
    </message>
    <message>
        <source>cannot be read: write two whole numbers, such as (a, b).</source>
        <translation>не удалось распознать: введите два целых числа, например (a; b).</translation>
    </message>
    <message>
        <source>cannot be read: write a whole number.</source>
        <translation>не удалось распознать: введите целое число.</translation>
    </message>
    <message>
        <source>cannot be read: write a fraction such as a/b, a decimal, or — where D·N = 0.</source>
        <translation>не удалось распознать: введите дробь вида a/b, десятичную дробь (например, 0,25) или прочерк «—», если D·N&#xa0;=&#xa0;0.</translation>
    </message>
    <message>
        <source>a pixel is a whole number.</source>
        <translation>номер пикселя&#xa0;— целое число.</translation>
    </message>
    <message>
        <source>cannot be read: write a fraction such as a/b or a decimal.</source>
        <translation>не удалось распознать: введите дробь вида a/b или десятичную дробь (например, 0,25).</translation>
    </message>
    <message>
        <source>V − S for S − V</source>
        <translation>V&#xa0;−&#xa0;S вместо S&#xa0;−&#xa0;V</translation>
    </message>
    <message>
        <source>W from the edge&apos;s other end</source>
        <translation>W от другого конца ребра</translation>
    </message>
    <message>
        <source>the minus of t dropped</source>
        <translation>потерян минус в t</translation>
    </message>
    <message>
        <source>t upside down</source>
        <translation>перевёрнутая дробь t</translation>
    </message>
    <message>
        <source>max and min swapped</source>
        <translation>перепутаны max и min</translation>
    </message>
    <message>
        <source>the parallel rule</source>
        <translation>правило для параллельного ребра</translation>
    </message>
    <message>
        <source>a rejected segment is not visible.</source>
        <translation>отброшенный отрезок не виден.</translation>
    </message>
    <message>
        <source>after a rejection its rule sets them, whatever came before.</source>
        <translation>после отбрасывания их задаёт его правило, что бы ни было раньше.</translation>
    </message>
    <message>
        <source>t_enter = t_leave is a single point; visible needs t_enter &lt; t_leave.</source>
        <translation>при t_enter&#xa0;=&#xa0;t_leave остаётся одна точка, а виден отрезок, только если t_enter &lt; t_leave.</translation>
    </message>
    <message>
        <source>the ends swapped: the part starts at t_enter, on the side of S.</source>
        <translation>концы перепутаны: видимая часть начинается при t_enter, со стороны S.</translation>
    </message>
    <message>
        <source>exactly a half, stored exactly: to the even pixel.</source>
        <translation>ровно половина, и она хранится точно: округляем до чётного.</translation>
    </message>
    <message>
        <source>the largest t an entering edge set, else 0.</source>
        <translation>наибольшее из t входа, иначе 0.</translation>
    </message>
    <message>
        <source>the smallest t a leaving edge set, else 1.</source>
        <translation>наименьшее из t выхода, иначе 1.</translation>
    </message>
    <message>
        <source>visible exactly when t_enter &lt; t_leave.</source>
        <translation>виден, только если t_enter &lt; t_leave.</translation>
    </message>
    <message>
        <source>from S + t_enter·D to S + t_leave·D.</source>
        <translation>от S + t_enter·D до S + t_leave·D.</translation>
    </message>
    <message>
        <source>%1 + 30·x and %2 − 30·y, to the nearest pixel.</source>
        <translation>%1 + 30·x и %2&#xa0;−&#xa0;30·y с округлением.</translation>
    </message>
    <message>
        <source>Done: %1 of %2 cells right at the first check, %3 shown, %4 checks.</source>
        <translation>Готово. Ячеек, верных с первой проверки: %1 из %2; показано: %3; засчитанных проверок: %4.</translation>
    </message>
    <message>
        <source>carried over from a wrong cell</source>
        <translation>перенос ошибки из другой ячейки</translation>
    </message>
    <message>
        <source>a sign reversed</source>
        <translation>неверный знак</translation>
    </message>
    <message>
        <source>t and D·N = 0</source>
        <translation>t при D·N&#xa0;=&#xa0;0</translation>
    </message>
    <message>
        <source>the sign of D·N</source>
        <translation>знак D·N</translation>
    </message>
    <message>
        <source>t against [0, 1]</source>
        <translation>t и промежуток [0; 1]</translation>
    </message>
    <message>
        <source>after a rejection</source>
        <translation>после отбрасывания</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>не целое число</translation>
    </message>
    <message>
        <source>a half not to even</source>
        <translation>половина не к чётному</translation>
    </message>
    <message>
        <source>a point taken as visible</source>
        <translation>точка принята за видимую часть</translation>
    </message>
    <message>
        <source>the ends swapped</source>
        <translation>концы перепутаны</translation>
    </message>
    <message>
        <source>Problems so far: %1; %2 of %3 right at the first check, %4 shown.</source>
        <translation>Всего задач: %1; ячеек, верных с первой проверки: %2 из %3; показано: %4.</translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Чаще всего: %1.</translation>
    </message>
    <message>
        <source>the ends in pixels</source>
        <translation>концы в пикселях</translation>
    </message>
    <message>
        <source>the ends</source>
        <translation>концы</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not an ordinary file</source>
        <translation>это устройство или канал, а не обычный файл</translation>
    </message>
    <message>
        <source>no new file can be made in %1 (%2)</source>
        <translation>в папке %1 нельзя создать файл (%2)</translation>
    </message>
    <message>
        <source>Worksheet · variant %1 · problem %2 of %3</source>
        <translation>Лист заданий · вариант %1 · задача %2 из %3</translation>
    </message>
    <message>
        <source>Edge j runs from V(j−1) to Vj, V0 being V%1; Nj is its inner normal and W = S − Vj.</source>
        <translation>Ребро j идёт от V(j−1) к Vj, V0&#xa0;— это V%1; Nj&#xa0;— его внутренняя нормаль, W&#xa0;=&#xa0;S&#xa0;−&#xa0;Vj.</translation>
    </message>
    <message>
        <source>D·N and W·N are the dot products with Nj; where D·N ≠ 0, t = −W·N / D·N.</source>
        <translation>D·N и W·N&#xa0;— скалярные произведения на Nj; если D·N ≠ 0, то t&#xa0;=&#xa0;−W·N / D·N.</translation>
    </message>
    <message>
        <source>D·N &gt; 0, entering: rejected if t &gt; 1, else t_enter := t if t &gt; t_enter.</source>
        <translation>D·N &gt; 0, вход: при t &gt; 1 отрезок отброшен, иначе t_enter := t, если t &gt; t_enter.</translation>
    </message>
    <message>
        <source>D·N &lt; 0, leaving: rejected if t &lt; 0, else t_leave := t if t &lt; t_leave.</source>
        <translation>D·N &lt; 0, выход: при t &lt; 0 отрезок отброшен, иначе t_leave := t, если t &lt; t_leave.</translation>
    </message>
    <message>
        <source>D·N = 0, parallel: rejected if W·N &lt; 0 (outside), else no change.</source>
        <translation>D·N&#xa0;=&#xa0;0, параллелен: при W·N &lt; 0 (снаружи) отрезок отброшен, иначе без изменений.</translation>
    </message>
    <message>
        <source>After a rejection t_enter = 1 and t_leave = 0; the edges after it are still worked out, and may reject the segment again.</source>
        <translation>После отбрасывания t_enter&#xa0;=&#xa0;1 и t_leave&#xa0;=&#xa0;0; следующие рёбра всё равно обрабатываются и могут отбросить отрезок снова.</translation>
    </message>
    <message>
        <source>Visible if t_enter &lt; t_leave: from S + t_enter·D to S + t_leave·D.</source>
        <translation>Отрезок виден, если t_enter &lt; t_leave: от S + t_enter·D до S + t_leave·D.</translation>
    </message>
    <message>
        <source>Pixels: %1 + %2·x across, %3 − %2·y down; a half goes to the even pixel.</source>
        <translation>Пиксели: %1 + %2·x по горизонтали, %3&#xa0;−&#xa0;%2·y по вертикали; половина округляется до чётного.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Name: ______________________________    Class: __________    Date: ______________</source>
        <translation>Фамилия, имя: ______________________________    Класс: __________    Дата: ______________</translation>
    </message>
    <message>
        <source>Clip the segment against the window by the Cyrus–Beck algorithm: fill in the table edge by edge, ticking each edge&apos;s case and action, then give t_enter, t_leave and the visible part.</source>
        <translation>Отсеките отрезок окном по алгоритму Кируса&#xa0;— Бека: заполните таблицу по рёбрам, отмечая для каждого ребра случай и действие, затем найдите t_enter, t_leave и видимую часть.</translation>
    </message>
    <message>
        <source>Answer key · seed %1 · variants 1 to %2</source>
        <translation>Ответы · набор %1 · варианты 1–%2</translation>
    </message>
    <message>
        <source>Variant %1 · problem %2 · %3</source>
        <translation>Вариант %1 · задача %2 · %3</translation>
    </message>
    <message>
        <source>Pixels before rounding: from %1 to %2.</source>
        <translation>Пиксели до округления: от %1 до %2.</translation>
    </message>
    <message>
        <source>variant</source>
        <translation>вариант</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>задача</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>Answer key · page %1 of %2</source>
        <translation>Ответы · страница %1 из %2</translation>
    </message>
    <message>
        <source>Variant %1 · page %2 of %3</source>
        <translation>Вариант %1 · страница %2 из %3</translation>
    </message>
    <message>
        <source>Cyrus–Beck worksheet, seed %1: the answer key</source>
        <translation>Алгоритм Кируса&#xa0;— Бека: лист заданий, набор %1, ответы</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Export Answer Key</source>
        <translation>Экспорт ответов</translation>
    </message>
    <message>
        <source>after the sheets</source>
        <translation>после листов заданий</translation>
    </message>
    <message>
        <source>in a file of its own</source>
        <translation>в отдельном файле</translation>
    </message>
    <message>
        <source>none</source>
        <translation>не нужны</translation>
    </message>
    <message>
        <source>Variants, a sheet a student:</source>
        <translation>Число вариантов (по листу на ученика):</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Ответы:</translation>
    </message>
    <message>
        <source>Writing the steps…</source>
        <translation>Запись шагов…</translation>
    </message>
    <message>
        <source>Writing the worksheet…</source>
        <translation>Запись листов заданий…</translation>
    </message>
    <message>
        <source>the polygon is not convex: its outline turns the other way at vertex %1 (%2, %3)</source>
        <translation>многоугольник не выпуклый: в вершине %1 (%2; %3) его граница поворачивает в другую сторону</translation>
    </message>
    <message>
        <source>the polygon&apos;s outline turns back along itself at vertex %1 (%2, %3)</source>
        <translation>в вершине %1 (%2; %3) граница многоугольника поворачивает назад, по самой себе</translation>
    </message>
    <message>
        <source>the polygon&apos;s outline crosses itself</source>
        <translation>граница многоугольника пересекает саму себя</translation>
    </message>
    <message>
        <source>expected 3 to 8 vertices, two numbers (x, y) each, found %1</source>
        <translation>нужно от 3 до 8 вершин, по два числа (x; y) на каждую, а введено чисел: %1</translation>
    </message>
    <message>
        <source>Window: the polygon V1 … V%1 = %2; in pixels %3.</source>
        <translation>Окно: многоугольник V1 … V%1&#xa0;=&#xa0;%2; в пикселях %3.</translation>
    </message>
    <message>
        <source>Place a Poly&amp;gon Window</source>
        <translation>&amp;Задать окно-многоугольник</translation>
    </message>
    <message>
        <source>A window has at most 8 vertices: the first again or Enter closes it.</source>
        <translation>У окна не больше 8 вершин: первая ещё раз или Enter замыкает его.</translation>
    </message>
    <message>
        <source>Click each vertex; the first again or Enter closes the window, Esc gives up.</source>
        <translation>Щёлкайте по вершинам; первая ещё раз или Enter замыкает окно, Esc&#xa0;— отказ.</translation>
    </message>
    <message>
        <source>the sign is reversed: N%1 taken outward, as (−dy, dx) for (dy, −dx), or D the wrong way round.</source>
        <translation>неверный знак: нормаль N%1 взята наружу, как (−dy; dx) вместо (dy; −dx), или вектор D направлен в противоположную сторону.</translation>
    </message>
    <message>
        <source>the sign is reversed: N%1 taken outward, as (−dy, dx) for (dy, −dx).</source>
        <translation>неверный знак: нормаль N%1 взята наружу, как (−dy; dx) вместо (dy; −dx), а должна быть направлена внутрь окна.</translation>
    </message>
    <message>
        <source>the edge&apos;s own vector V%1 − V%2 is taken for its normal: N%1 stands across the edge.</source>
        <translation>вместо нормали взят вектор самого ребра V%1&#xa0;−&#xa0;V%2, а нормаль N%1 перпендикулярна ребру.</translation>
    </message>
    <message>
        <source>the edge taken for its normal</source>
        <translation>ребро вместо нормали</translation>
    </message>
    <message>
        <source>rectangles</source>
        <translation>прямоугольники</translation>
    </message>
    <message>
        <source>triangles</source>
        <translation>треугольники</translation>
    </message>
    <message>
        <source>convex polygons of 4 to 8 vertices</source>
        <translation>выпуклые многоугольники с 4–8 вершинами</translation>
    </message>
    <message>
        <source>Windows:</source>
        <translation>Окна:</translation>
    </message>
</context>
</TS>
