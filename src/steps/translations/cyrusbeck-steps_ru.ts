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
    <message>
        <source>2/9 or —</source>
        <translation>2/9 или —</translation>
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
        <translation>Видимая часть, x, y:</translation>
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
        <translation>Вычислите для ребра %1: W = S − V%1, D·N и W·N с нормалью N%1, t = −W·N / D·N (если D·N ≠ 0) и действие ребра. Затем нажмите «Проверить» или «Показать».</translation>
    </message>
    <message>
        <source>Now the result: t_enter, t_leave, whether a part is visible, and where its ends are, in grid units and in pixels. Then Check, or Show.</source>
        <translation>Теперь итог: t_enter, t_leave, видна ли часть отрезка и где её концы — в единицах сетки и в пикселях. Затем нажмите «Проверить» или «Показать».</translation>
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
        <translation>отброшен</translation>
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
        <translation>это следует из вашего W, а оно неверно: проверьте W.</translation>
    </message>
    <message>
        <source>it follows from your D·N: recheck D·N.</source>
        <translation>это следует из вашего D·N: проверьте D·N.</translation>
    </message>
    <message>
        <source>it follows from your W·N: recheck W·N.</source>
        <translation>это следует из вашего W·N: проверьте W·N.</translation>
    </message>
    <message>
        <source>it follows from your D·N and W·N: recheck both.</source>
        <translation>это следует из ваших D·N и W·N: проверьте оба.</translation>
    </message>
    <message>
        <source>it follows from your t: recheck t.</source>
        <translation>это следует из вашего t: проверьте t.</translation>
    </message>
    <message>
        <source>V%1 − S instead of S − V%1: the signs are reversed.</source>
        <translation>V%1 − S вместо S − V%1: знаки перепутаны.</translation>
    </message>
    <message>
        <source>it follows from V%1 − S: W is S − V%1.</source>
        <translation>это следствие V%1 − S, а W = S − V%1.</translation>
    </message>
    <message>
        <source>S − V%1 is taken at the edge&apos;s other end: the table&apos;s W is S − V%2 (both give the same W·N).</source>
        <translation>S − V%1 взято у другого конца ребра, а в таблице W = S − V%2 (W·N при этом получается тот же).</translation>
    </message>
    <message>
        <source>the sign is reversed: N%1 or D taken the wrong way round.</source>
        <translation>знак перепутан: нормаль N%1 или вектор D взяты в обратную сторону.</translation>
    </message>
    <message>
        <source>the sign is reversed: N%1 taken the wrong way round.</source>
        <translation>знак перепутан: нормаль N%1 взята в обратную сторону.</translation>
    </message>
    <message>
        <source>the minus sign of t = −W·N / D·N is dropped.</source>
        <translation>потерян минус в формуле t = −W·N / D·N.</translation>
    </message>
    <message>
        <source>upside down: t = −W·N / D·N, W·N over D·N.</source>
        <translation>дробь перевёрнута: t = −W·N / D·N, W·N в числителе.</translation>
    </message>
    <message>
        <source>D·N = 0: the segment runs parallel to the edge and meets its line nowhere: no t (write —).</source>
        <translation>D·N = 0: отрезок параллелен ребру и не пересекает его прямую, так что t нет (пишите —).</translation>
    </message>
    <message>
        <source>D·N ≠ 0, so the segment&apos;s line meets the edge&apos;s line: t = −W·N / D·N.</source>
        <translation>D·N ≠ 0, значит, прямая отрезка пересекает прямую ребра: t = −W·N / D·N.</translation>
    </message>
    <message>
        <source>entering and leaving swapped: the sign of D·N read the wrong way (D·N &gt; 0 enters the inner side, D·N &lt; 0 leaves it).</source>
        <translation>вход и выход перепутаны: знак D·N прочитан наоборот (при D·N &gt; 0 отрезок входит во внутреннюю полуплоскость, при D·N &lt; 0 — выходит из неё).</translation>
    </message>
    <message>
        <source>max and min swapped: t_enter only grows, t_enter := max(t_enter, t).</source>
        <translation>перепутаны max и min: t_enter может только расти, t_enter := max(t_enter, t).</translation>
    </message>
    <message>
        <source>max and min swapped: t_leave only shrinks, t_leave := min(t_leave, t).</source>
        <translation>перепутаны max и min: t_leave может только уменьшаться, t_leave := min(t_leave, t).</translation>
    </message>
    <message>
        <source>a t outside [0, 1] kept: an entering t &gt; 1 lies beyond the segment&apos;s end, so the segment is rejected.</source>
        <translation>оставлено t вне [0, 1]: входное t &gt; 1 лежит за концом отрезка, поэтому отрезок отбрасывается.</translation>
    </message>
    <message>
        <source>a t outside [0, 1] kept: a leaving t &lt; 0 lies before the segment&apos;s start, so the segment is rejected.</source>
        <translation>оставлено t вне [0, 1]: выходное t &lt; 0 лежит до начала отрезка, поэтому отрезок отбрасывается.</translation>
    </message>
    <message>
        <source>max and min swapped, and a t outside [0, 1] kept: an entering t &gt; 1 rejects the segment.</source>
        <translation>перепутаны max и min и оставлено t вне [0, 1]: входное t &gt; 1 отбрасывает отрезок.</translation>
    </message>
    <message>
        <source>max and min swapped, and a t outside [0, 1] kept: a leaving t &lt; 0 rejects the segment.</source>
        <translation>перепутаны max и min и оставлено t вне [0, 1]: выходное t &lt; 0 отбрасывает отрезок.</translation>
    </message>
    <message>
        <source>an entering t = 1 is the segment&apos;s end, not beyond it: it rejects nothing.</source>
        <translation>входное t = 1 — это конец отрезка, а не точка за ним: оно ничего не отбрасывает.</translation>
    </message>
    <message>
        <source>a leaving t = 0 is the segment&apos;s start, not before it: it rejects nothing.</source>
        <translation>выходное t = 0 — это начало отрезка, а не точка до него: оно ничего не отбрасывает.</translation>
    </message>
    <message>
        <source>W·N = 0: the segment lies on the edge&apos;s line, which counts as the inner side: no change.</source>
        <translation>W·N = 0: отрезок лежит на прямой ребра, а она относится к внутренней полуплоскости: без изменений.</translation>
    </message>
    <message>
        <source>W = S − V%1 = %2 − %3.</source>
        <translation>W = S − V%1 = %2 − %3.</translation>
    </message>
    <message>
        <source>D·N = D · N%1 = %2 · %3: Dx·Nx + Dy·Ny.</source>
        <translation>D·N = D · N%1 = %2 · %3: Dx·Nx + Dy·Ny.</translation>
    </message>
    <message>
        <source>W·N = W · N%1, with N%1 = %2: Wx·Nx + Wy·Ny.</source>
        <translation>W·N = W · N%1, где N%1 = %2: Wx·Nx + Wy·Ny.</translation>
    </message>
    <message>
        <source>t = −W·N / D·N, as a fraction or as the decimal the pass stores.</source>
        <translation>t = −W·N / D·N — дробью или десятичным числом, как его хранит алгоритм.</translation>
    </message>
    <message>
        <source>entering or leaving by the sign of D·N (parallel when D·N = 0); then t against t_enter = %1 and t_leave = %2, and against [0, 1].</source>
        <translation>вход или выход — по знаку D·N (при D·N = 0 — параллельность); затем сравните t с t_enter = %1 и t_leave = %2, а также с отрезком [0, 1].</translation>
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
        <translation>Прежде чем идти дальше, проверьте этот шаг или покажите его.</translation>
    </message>
    <message>
        <source>Seed %1 · problem %2</source>
        <translation>Вариант %1 · задача %2</translation>
    </message>
    <message>
        <source>Right: every cell.</source>
        <translation>Верно: все ячейки.</translation>
    </message>
    <message>
        <source>not filled in.</source>
        <translation>не заполнено.</translation>
    </message>
    <message>
        <source>cannot be read: write a whole number, a fraction such as -3/4, or a decimal.</source>
        <translation>не удаётся прочитать: запишите целое число, дробь вида -3/4 или десятичное число.</translation>
    </message>
    <message>
        <source>A cell that cannot be read does not count as a check.</source>
        <translation>Проверка с непрочитанной ячейкой не засчитывается.</translation>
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
        <source>Wrong: %1.</source>
        <translation>Неверно: %1.</translation>
    </message>
    <message>
        <source>Not filled in: %1.</source>
        <translation>Не заполнено: %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1; a check with one does not count.</source>
        <translation>Не удаётся прочитать: %1; такая проверка не засчитывается.</translation>
    </message>
    <message>
        <source>Done: %1 of %2 cells right at the first check; checks: %3; shown: %4.</source>
        <translation>Готово. Ячеек, верных с первой проверки: %1 из %2; проверок: %3; показано: %4.</translation>
    </message>
    <message>
        <source>Export Worksheet</source>
        <translation>Экспорт листа заданий</translation>
    </message>
    <message>
        <source>Problems on the worksheet:</source>
        <translation>Задач в листе:</translation>
    </message>
    <message>
        <source>Worksheet · seed %1 · problem %2 of %3</source>
        <translation>Лист заданий · вариант %1 · задача %2 из %3</translation>
    </message>
    <message>
        <source>t_enter = __________    t_leave = __________    visible: yes / no</source>
        <translation>t_enter = __________    t_leave = __________    виден: да / нет</translation>
    </message>
    <message>
        <source>The visible part from (______, ______) to (______, ______), in pixels from (______, ______) to (______, ______).</source>
        <translation>Видимая часть от (______; ______) до (______; ______), в пикселях от (______; ______) до (______; ______).</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Задача %1</translation>
    </message>
    <message>
        <source>Answer key · seed %1</source>
        <translation>Ответы · вариант %1</translation>
    </message>
    <message>
        <source>Cyrus–Beck worksheet, seed %1</source>
        <translation>Алгоритм Кируса — Бека: лист заданий, вариант %1</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Действие:</translation>
    </message>
</context>
</TS>
