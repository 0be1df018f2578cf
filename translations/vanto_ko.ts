<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>보기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>모드(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Operating</source>
        <translation>조작(&amp;O)</translation>
    </message>
    <message>
        <source>M&amp;ark</source>
        <translation>표시(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>기보 라이브러리(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>인터넷 대국(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>O&amp;ption</source>
        <translation>옵션(&amp;P)</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>음악(&amp;U)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>언어(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>최근 파일</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CLibraryDlg</name>
    <message>
        <source>Go Record Manager</source>
        <translation>기보 관리</translation>
    </message>
</context>
</TS>
