<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Steps</name>
    <message>
        <source>Cyrus–Beck step by step</source>
        <translation>Кирус–Бек по шагам</translation>
    </message>
</context>
</TS>
